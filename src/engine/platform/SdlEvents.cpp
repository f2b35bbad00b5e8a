/*
 * Empties SDL's event queue into the engine's Input, once per call of PumpSdlEvents. Mouse and
 * finger positions are first brought to the coordinates the device draws in, so that a press can
 * be compared with what is on screen. Fullscreen keys go to the device instead, and a request to
 * close becomes the return value.
 */
#include "engine/platform/SdlEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/SdlDevice.h"

namespace eng {

namespace {

Vec2 MousePoint(SDL_Window* window, SDL_Renderer* renderer, int x, int y) {
    // With a logical size SDL has already brought the point to it.
    int lw = 0, lh = 0;
    if (renderer) SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    if (lw > 0) return {static_cast<float>(x), static_cast<float>(y)};
    // Window points and renderer pixels differ on high-density screens.
    int ww = 1, wh = 1, rw = 1, rh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    if (!renderer || SDL_GetRendererOutputSize(renderer, &rw, &rh) != 0) {
        rw = ww;
        rh = wh;
    }
    // In a window 800 points wide with 1600 pixels, x = 100 becomes 200. A size of 0 is replaced
    // by 1 to avoid dividing by zero.
    return {static_cast<float>(x) * static_cast<float>(rw) / static_cast<float>(ww > 0 ? ww : 1),
            static_cast<float>(y) * static_cast<float>(rh) / static_cast<float>(wh > 0 ? wh : 1)};
}

// SDL gives fingers as fractions of the picture, so 0.5 on an output 1280 wide is 640.
Vec2 FingerPoint(const SDL_TouchFingerEvent& f, const SdlDevice& device) {
    Vec2 size = device.outputSize();
    return {f.x * size.x, f.y * size.y};
}

bool IsFullscreenKey(const SDL_KeyboardEvent& k) {
    // A key held down repeats, and would flip the window back and forth.
    if (k.repeat) return false;
    if (k.keysym.sym == SDLK_F11) return true;
    return (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) &&
           (k.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

bool PumpSdlEvents(Input& input, SdlDevice& device, SDL_Window* window) {
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Closing does not end the loop: the events still queued are delivered first.
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                break;
            case SDL_KEYDOWN:
                if (IsFullscreenKey(e.key)) device.ToggleFullscreen();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A mouse event that SDL made from a touch is skipped, as the finger cases below
                // already report that touch.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.MouseDown(MousePoint(window, renderer, e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.MouseUp(MousePoint(window, renderer, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.MouseMove(MousePoint(window, renderer, e.motion.x, e.motion.y));
                break;
            // The precise value keeps the fractions of a step that touchpads and fine wheels give.
            case SDL_MOUSEWHEEL: input.Scroll(e.wheel.preciseY); break;
            case SDL_FINGERDOWN: input.FingerDown(e.tfinger.fingerId, FingerPoint(e.tfinger, device)); break;
            case SDL_FINGERMOTION: input.FingerMove(e.tfinger.fingerId, FingerPoint(e.tfinger, device)); break;
            case SDL_FINGERUP: input.FingerUp(e.tfinger.fingerId, FingerPoint(e.tfinger, device)); break;
            default: break;
        }
    }
    return open;
}

}  // namespace eng
