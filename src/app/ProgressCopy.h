#pragma once
// A copy of the player's progress, taken out of the data folder or put into it: from the command
// line (--export-progress, --import-progress) and from the menu of the browser page, whose
// buttons download a copy or load one the player picks.

#include <string>

#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace app {

// The run of --export-progress or --import-progress: the exit code (0 done; 1 a file could not be
// written or the stored progress could not be read; 2 the copy is not one).
int RunProgressCopy(const Options& options);

// The copy, taken from a file named `name` (for the messages), put in place of the running game's
// progress; the menu is brought up again with it. Empty when done; otherwise what the player is
// told.
std::string ImportProgress(eng::Engine& engine, const std::string& name, const std::string& text);

// The menu's buttons: whether this platform offers them, and what they do.
bool ProgressCopyButtons();
void ExportProgressFromMenu(eng::Engine& engine);
void ImportProgressFromMenu(eng::Engine& engine);

}  // namespace app
