#pragma once
// SDL's queued events turned into the engine's input: mouse, fingers, wheel and window keys.

struct SDL_Window;

namespace eng {

class Input;
class SdlDevice;

// False when the player closed the window. F11 and Alt+Enter switch fullscreen.
bool PumpSdlEvents(Input& input, SdlDevice& device, SDL_Window* window);

}  // namespace eng
