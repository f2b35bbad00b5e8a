/*
 * Creates the menu's interface objects in the world, all under one canvas made by the constructor.
 * Elemento and Cubrir make an object with its rectangle, and the other makers start from one of
 * them and add images, text or controls. The builder keeps only the world and the canvas, so it
 * can be dropped when the screens are done while the objects live on; what a button does is
 * attached afterwards through AlPulsar.
 */
#include "app/MenuWidgets.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/ZoomAlPulsar.h"

namespace app {

namespace {
const eng::Color kTextoOscuro{0.36f, 0.2f, 0.08f, 1};
}  // namespace

// Each builder makes a canvas of its own, so one menu should share a single builder among its
// screens.
MenuWidgets::MenuWidgets(eng::World& world) : m_world(world) {
    m_canvas = &world.CreateObject("Canvas");
    m_canvas->AddComponent<eng::Canvas>();
}

eng::Transform& MenuWidgets::canvas() const { return m_canvas->transform(); }

// The position is counted from the anchor, a fraction of the parent: with anchor {1, 0.5} and
// position {110, 0} the element lies 110 to the right of the parent's right edge, halfway up.
eng::GameObject& MenuWidgets::Elemento(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                                       eng::Vec2 pos, eng::Vec2 size) const {
    eng::GameObject& o = m_world.CreateObject(name, &parent);
    o.AddComponent<eng::RectTransform>().Place(anchor, pos, size);
    return o;
}

eng::GameObject& MenuWidgets::Cubrir(const std::string& name, eng::Transform& parent) const {
    eng::GameObject& o = m_world.CreateObject(name, &parent);
    auto& r = o.AddComponent<eng::RectTransform>();
    // The anchors sit on opposite corners of the parent and nothing is added to the size between
    // them, so the element follows the parent when its size changes.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return o;
}

eng::GameObject& MenuWidgets::Imagen(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                                     eng::Vec2 pos, eng::Vec2 size, const std::string& sprite) const {
    eng::GameObject& o = Elemento(name, parent, anchor, pos, size);
    auto& image = o.AddComponent<eng::Image>();
    image.sprite = m_world.engine().renderer->assets.GetSprite(sprite);
    image.preserveAspect = true;
    // A picture takes no presses. BotonRedondo relies on this: its icon covers the middle of the
    // button and would otherwise catch the finger first.
    image.raycastTarget = false;
    return o;
}

eng::GameObject& MenuWidgets::Texto(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                                    eng::Vec2 pos, eng::Vec2 size, const std::string& text, int fontSize,
                                    eng::Color color) const {
    eng::GameObject& o = Elemento(name, parent, anchor, pos, size);
    auto& t = o.AddComponent<eng::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return o;
}

eng::GameObject& MenuWidgets::BotonRedondo(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                                           eng::Vec2 pos, float size, const std::string& icon,
                                           bool zoomAlPulsar) const {
    // The face is added by hand instead of through Imagen, which would turn its raycasts off and
    // leave the button with nothing to press.
    eng::GameObject& o = Elemento(name, parent, anchor, pos, {size, size});
    auto& face = o.AddComponent<eng::Image>();
    face.sprite = m_world.engine().renderer->assets.GetSprite("ui/button_round");
    o.AddComponent<eng::Button>().targetGraphic = &face;
    if (zoomAlPulsar) o.AddComponent<ZoomAlPulsar>();
    // The icon takes 62% of the button, so a button of 190 gets an icon of about 118.
    Imagen("Icono", o.transform(), {0.5f, 0.5f}, {0, 0}, {size * 0.62f, size * 0.62f}, icon);
    return o;
}

eng::GameObject& MenuWidgets::BotonAncho(const std::string& name, eng::Transform& parent, eng::Vec2 pos,
                                         eng::Vec2 size, const std::string& caption) const {
    eng::GameObject& o = Elemento(name, parent, {0.5f, 0.5f}, pos, size);
    auto& face = o.AddComponent<eng::Image>();
    face.sprite = m_world.engine().renderer->assets.GetSprite("ui/button");
    face.sliced = true;
    for (float& b : face.border) b = 40;
    o.AddComponent<eng::Button>().targetGraphic = &face;
    o.AddComponent<ZoomAlPulsar>();
    // The letters follow the height of the button, cut to a whole number: 76 * 0.42 = 31.92 gives
    // size 31. A long caption isn't made smaller to fit.
    Texto("Texto", o.transform(), {0.5f, 0.5f}, {0, 2}, size, caption, static_cast<int>(size.y * 0.42f));
    return o;
}

eng::Slider& MenuWidgets::Deslizador(const std::string& name, eng::Transform& parent, eng::Vec2 pos,
                                     eng::Vec2 size, float min, float max) const {
    eng::AssetLibrary& assets = m_world.engine().renderer->assets;
    eng::GameObject& o = Elemento(name, parent, {0.5f, 0.5f}, pos, size);
    auto& track = o.AddComponent<eng::Image>();
    track.sprite = assets.GetSprite("ui/slider_track");
    auto& slider = o.AddComponent<eng::Slider>();
    slider.targetGraphic = &track;
    slider.minValue = min;
    slider.maxValue = max;
    // At scale 1 the track keeps its size while it is dragged.
    slider.pressedScale = 1;
    // The fill and the knob start without a real position or size, apart from the knob's width of
    // twice the track's height; placing them is left to the slider, which gets both rects below.
    eng::GameObject& fill = Elemento("Relleno", o.transform(), {0, 0}, {0, 0}, {0, 0});
    auto& fillImage = fill.AddComponent<eng::Image>();
    fillImage.color = {1, 0.62f, 0.15f, 0.95f};
    fillImage.raycastTarget = false;
    eng::GameObject& knob = Elemento("Tirador", o.transform(), {0, 0}, {0, 0}, {size.y * 2, 0});
    auto& knobImage = knob.AddComponent<eng::Image>();
    knobImage.sprite = assets.GetSprite("ui/slider_knob");
    knobImage.preserveAspect = true;
    knobImage.raycastTarget = false;
    slider.fillRect = fill.GetComponent<eng::RectTransform>();
    slider.handleRect = knob.GetComponent<eng::RectTransform>();
    // Done last, when the range and both rects are set, and without calling listeners. A slider
    // starts at its maximum unless the caller changes it.
    slider.SetValueWithoutNotify(max);
    return slider;
}

// Returns the cover, not the window, so hiding it hides everything. Contents are added to the
// cover too; as the window is centred on it, positions measured from the centre suit both.
eng::GameObject& MenuWidgets::Panel(const std::string& name, const std::string& caption,
                                    eng::Vec2 size) const {
    eng::GameObject& cover = Cubrir(name, canvas());
    cover.AddComponent<eng::Image>().color = {0.05f, 0.08f, 0.15f, 0.6f};
    // MarcadorMenu looks for the window by the name "Ventana", so the name can't be changed here
    // alone.
    eng::GameObject& window = Elemento("Ventana", cover.transform(), {0.5f, 0.5f}, {0, 0}, size);
    auto& frame = window.AddComponent<eng::Image>();
    frame.sprite = m_world.engine().renderer->assets.GetSprite("ui/panel");
    frame.sliced = true;
    for (float& b : frame.border) b = 48;
    // The caption's centre is 52 below the window's top edge, at 295 - 52 = 243 for a height of
    // 590. The 240 taken off the width leaves 120 free at each side for the close button.
    Texto("Encabezado", cover.transform(), {0.5f, 0.5f}, {0, size.y / 2 - 52}, {size.x - 240, 70}, caption, 50,
          kTextoOscuro);
    return cover;
}

// Adds the action to those the button already has and replaces none. The object must carry a
// Button, as those from BotonRedondo and BotonAncho do.
void MenuWidgets::AlPulsar(eng::GameObject& button, std::function<void()> action) const {
    button.GetComponent<eng::Button>()->AddListener(std::move(action));
}

}  // namespace app
