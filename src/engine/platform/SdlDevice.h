#pragma once
// The SDL graphics backend: a window with SDL's OpenGL renderer (software where there is no
// OpenGL), or an offscreen target that needs no display at all.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/WindowOptions.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _TTF_Font;

namespace eng {

class Input;

class SdlDevice : public GraphicsDevice {
public:
    // Null with a message when no window can be had.
    static std::unique_ptr<SdlDevice> OpenWindow(const WindowOptions& options,
                                                 std::string* error);
    // With `openGL` a hidden OpenGL window drawing into a texture (it needs a display or an
    // EGL driver); otherwise the software renderer on a surface in memory, which always works.
    static std::unique_ptr<SdlDevice> OpenOffscreen(int width, int height, bool openGL,
                                                    std::string* error);
    ~SdlDevice() override;

    Vec2 outputSize() const override;
    std::string name() const override { return m_name; }
    TextureHandle CreateTexture(const Bitmap& image) override;
    void DestroyTexture(TextureHandle texture) override;
    void RenderText(const std::string& fontFile, int pixelSize, const std::string& text,
                    Bitmap* out, std::string* error) override;
    void BeginFrame() override;
    void Clear(Color color) override;
    void SetClip(const Rect* pixels) override;
    void DrawQuad(TextureHandle texture, Rect src, Rect dst, float degrees, bool flipX,
                  bool flipY, Color tint) override;
    void DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void EndFrame() override;
    bool ReadPixels(Bitmap* out, std::string* error) override;

    bool hasWindow() const { return m_window != nullptr && !m_offscreen; }
    // Draws at this size whatever the output's, scaled to fit it, with black bars where the
    // shapes differ; points of the pointer arrive at this size too. 0 x 0 lifts it.
    void SetLogicalSize(int width, int height);
    // The time between two refreshes of the window's display (1/60 s when the display does not
    // say); 0 with no window.
    double refreshSeconds() const;
    // Feeds the window's events to the input; false when the player closed the window.
    bool PumpEvents(Input& input);
    void ToggleFullscreen();
    bool fullscreen() const;

private:
    SdlDevice() = default;
    bool Finish(std::string* error);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;   // software offscreen target
    SDL_Texture* m_target = nullptr;    // OpenGL offscreen target
    SDL_Texture* m_white = nullptr;     // flat colours are drawn with this texture
    bool m_offscreen = false;
    bool m_present = true;
    bool m_snapGeometry = false;
    int m_logicalWidth = 0;   // 0: draws at the output's own size
    int m_logicalHeight = 0;
    std::string m_name;
    struct Font {
        std::string file;
        int pixels;
        _TTF_Font* font;
    };
    std::vector<Font> m_fonts;  // a handful: looked through without making a key
};

}  // namespace eng
