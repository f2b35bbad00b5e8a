#pragma once
// The pieces the menu's screens are made of, in one look: a canvas, anchored elements, pictures,
// captions, round icon buttons, wide labelled buttons, sliders and the dimmed full-screen panels
// that hold the lists, the shop and the settings.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Slider;
class Transform;
class World;
}  // namespace eng

namespace app {

class MenuWidgets {
public:
    // Makes the menu's canvas.
    explicit MenuWidgets(eng::World& world);

    eng::Transform& canvas() const;
    eng::GameObject& canvasObject() const { return *m_canvas; }

    eng::GameObject& Elemento(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                              eng::Vec2 pos, eng::Vec2 size) const;
    // An element that covers its parent.
    eng::GameObject& Cubrir(const std::string& name, eng::Transform& parent) const;
    eng::GameObject& Imagen(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                            eng::Vec2 pos, eng::Vec2 size, const std::string& sprite) const;
    eng::GameObject& Texto(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                           eng::Vec2 pos, eng::Vec2 size, const std::string& text, int fontSize,
                           eng::Color color = {1, 1, 1, 1}) const;
    // A round orange button with an icon on it. Buttons shrink under the finger, except one
    // whose size something else animates (`zoomAlPulsar` false).
    eng::GameObject& BotonRedondo(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                                  eng::Vec2 pos, float size, const std::string& icon,
                                  bool zoomAlPulsar = true) const;
    // A wide green button with a caption.
    eng::GameObject& BotonAncho(const std::string& name, eng::Transform& parent, eng::Vec2 pos,
                                eng::Vec2 size, const std::string& caption) const;
    eng::Slider& Deslizador(const std::string& name, eng::Transform& parent, eng::Vec2 pos,
                            eng::Vec2 size, float min, float max) const;
    // A full-screen dimmed cover holding a framed window with a caption; it swallows presses.
    eng::GameObject& Panel(const std::string& name, const std::string& caption, eng::Vec2 size) const;

    void AlPulsar(eng::GameObject& button, std::function<void()> action) const;

private:
    eng::World& m_world;
    eng::GameObject* m_canvas = nullptr;
};

}  // namespace app
