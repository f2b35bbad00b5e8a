// Compiled only by the test game_code_sees_no_sdl, which passes when this does not compile: a
// file of the game finds no SDL header, since only the engine's platform part sees SDL.
#include <SDL.h>
