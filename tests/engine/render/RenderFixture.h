/*
 * Sets up one engine, one camera and one picture for each test. A test makes a sprite with Square,
 * puts it in the world with Place, and calls Frame to have the scene drawn and read back for Near
 * to compare. At 10 pixels a unit, world (x, y) lands on pixel (100 + 10x, 50 - 10y) until a test
 * changes the camera.
 */
#pragma once
// A headless engine drawing into a small offscreen picture, with helpers to place flat-coloured
// sprites and to read pixels back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace eng::testing {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    RenderFixture() {
        EngineOptions o;
        o.headless = true;
        engine = std::make_unique<Engine>(o);
        engine->renderer->OpenOffscreen(kWidth, kHeight);
        GameObject& cam = engine->world.CreateObject("Camera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        // Blue marks pixels that nothing covered, so tests look for (0, 0, 255) where a sprite
        // must be absent.
        camera->backgroundColor = {0, 0, 1, 1};
    }

    // A square sprite of one flat colour, `units` world units wide at 10 pixels per unit.
    const Sprite* Square(const std::string& name, uint8_t r, uint8_t g, uint8_t b, int units = 1) {
        Bitmap image(units * 10, units * 10);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) image.Set(x, y, r, g, b, 255);
        }
        return engine->renderer->assets.AddSprite(name, std::move(image), 10);
    }

    // The sprite must not be null, since its name becomes the object's name.
    SpriteRenderer& Place(const Sprite* sprite, Vec3 at, int order = 0) {
        GameObject& o = engine->world.CreateObject(sprite->name);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(sprite);
        r.sortingOrder = order;
        return r;
    }

    // The reference is to the shared member: the next call overwrites the picture, so read its
    // pixels first.
    const Bitmap& Frame() {
        std::string error;
        EXPECT_TRUE(engine->renderer->ReadFrame(&frame, &error)) << error;
        return frame;
    }

    // Allows 8 steps of difference per channel for rounding and blending; alpha is not compared.
    static bool Near(const uint8_t* p, int r, int g, int b) {
        return std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
    }

    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;
    Bitmap frame;
};

}  // namespace eng::testing
