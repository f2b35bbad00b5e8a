#pragma once
// A headless engine with one canvas on a 1280x720 offscreen screen, and helpers to make UI
// elements and to drive the pointer through the engine's frame loop.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng::testing {

class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(int width = 1280, int height = 720) { Open(width, height); }

    void Open(int width, int height) {
        EngineOptions o;
        o.headless = true;
        engine = std::make_unique<Engine>(o);
        engine->renderer->OpenOffscreen(width, height);
        canvasObject = &engine->world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    // An element with a flat image, placed at an anchor of its parent (the canvas by default).
    GameObject& Element(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& o = engine->world.CreateObject(name, &(parent ? *parent : *canvasObject).transform());
        o.AddComponent<RectTransform>().Place(anchor, position, size);
        o.AddComponent<Image>();
        return o;
    }

    Button& MakeButton(const std::string& name, Vec2 position, int* clicks) {
        GameObject& o = Element(name, {0.5f, 0.5f}, position, {200, 100});
        auto& b = o.AddComponent<Button>();
        b.AddListener([clicks] { ++*clicks; });
        return b;
    }

    // A press and release through the input, one frame each, as a player's tap.
    void Tap(Vec2 down, Vec2 up) {
        engine->input.MouseDown(down);
        engine->Frame(1.0f / 60);
        engine->input.MouseMove(up);
        engine->Frame(1.0f / 60);
        engine->input.MouseUp(up);
        engine->Frame(1.0f / 60);
    }

    std::unique_ptr<Engine> engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace eng::testing
