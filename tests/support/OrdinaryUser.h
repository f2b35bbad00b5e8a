#pragma once
// Runs a piece of a test in a child process as an ordinary user, for the faults that only an
// ordinary user meets: a file it may not read, a folder it may not write. Tests often run as
// root, who reads and writes everything; the child then becomes "nobody". The child's stderr is
// captured and its exit code is the piece's result.

#include <functional>
#include <string>

namespace testing_support {

struct ChildRun {
    int exitCode = -1;  // -1 when the child did not exit on its own
    std::string err;    // what it wrote to stderr
};

ChildRun RunAsOrdinaryUser(const std::function<int()>& work);

// Lets the ordinary user of RunAsOrdinaryUser into (and, with `writable`, write in) a folder
// the test made.
void OpenFolderTo(const std::string& folder, bool writable);

}  // namespace testing_support
