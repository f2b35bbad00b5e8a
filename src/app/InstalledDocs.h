#pragma once
// Where the player's copy of the documents (script format, state dump) is: installed beside
// the program, or in the source tree for a program run from a checkout.

#include <string>

namespace app {

// <program folder>/../share/doc/tirachinas when it holds script-format.md, else "docs" (the
// folder of a checkout, named from its top).
std::string DocsFolder(const std::string& programFolder);
std::string DocsFolder();  // for the running program

}  // namespace app
