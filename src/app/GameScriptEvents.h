#pragma once
// The game's own script events: `shoot` (optionally picks a character from the bar, then pulls
// the slingshot's pouch and lets go) and `tap_character` (taps the character launched last).
// Their fields are documented in docs/script-format.md.

namespace app {

class ScriptPlayer;

void RegisterGameScriptEvents(ScriptPlayer& player);

}  // namespace app
