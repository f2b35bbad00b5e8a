#pragma once
// What drawing needs from a graphics backend: textures, clears, clipped textured quads and
// triangle lists in screen pixels (origin top left), text pictures and a read-back. The SDL
// backend lives in the platform folder; a run with no device draws nothing.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace eng {

using TextureHandle = void*;

struct Vertex {
    Vec2 position;  // screen pixels
    Color color;
    Vec2 uv;        // 0..1 across the texture
};

class GraphicsDevice {
public:
    GraphicsDevice();
    virtual ~GraphicsDevice() = default;
    // Unique for the run, so that textures made by a device that is gone are never used.
    uint64_t id() const { return m_id; }

    virtual Vec2 outputSize() const = 0;
    // Describes the backend for messages and benchmarks ("opengl", "software").
    virtual std::string name() const = 0;

    virtual TextureHandle CreateTexture(const Bitmap& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    // A picture of `text` in white on transparent, into `out` (its room reused); an empty
    // picture with a message on failure.
    virtual void RenderText(const std::string& fontFile, int pixelSize, const std::string& text,
                            Bitmap* out, std::string* error) = 0;

    virtual void BeginFrame() = 0;
    virtual void Clear(Color color) = 0;
    // Limits drawing to a rectangle of pixels; null lifts the limit.
    virtual void SetClip(const Rect* pixels) = 0;
    // A rectangle of the texture (src in texels; width 0 means all of it) drawn into `dst`,
    // turned `degrees` clockwise about the centre of dst. A null texture draws a flat colour.
    virtual void DrawQuad(TextureHandle texture, Rect src, Rect dst, float degrees, bool flipX,
                          bool flipY, Color tint) = 0;
    virtual void DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    virtual void EndFrame() = 0;

    // The last drawn frame.
    virtual bool ReadPixels(Bitmap* out, std::string* error) = 0;
    // Drawing commands issued since BeginFrame (quads and triangle lists).
    int drawCalls() const { return m_drawCalls; }

protected:
    int m_drawCalls = 0;

private:
    uint64_t m_id;
};

}  // namespace eng
