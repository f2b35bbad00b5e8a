// The menu's coin and star counters, on screens of every common shape: in the top-right corner
// at full size while no panel is open, and on the screen, clear of the open panel and still
// readable while one is.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "menu/MenuFixture.h"

namespace {

// Opens the menu at a chosen screen size and reads where its elements lie in screen pixels.
struct Marcador : MenuFixture {
    void StartAt(int width, int height) {
        // Start has already opened a 1280x720 screen when this callback runs; opening again here,
        // before the scene loads, lets the menu's first layout see the tested size.
        Start([width, height](eng::Engine& e) { e.renderer->OpenOffscreen(width, height); });
    }
    eng::Rect Pantalla(const std::string& name) {
        return Get<eng::RectTransform>(name).ScreenRect();
    }
    eng::Rect Ventana(const std::string& panel) {
        // Only direct children are searched. Without a window the empty rect returned would
        // overlap nothing and let the check pass, so the failure is recorded here.
        for (eng::Transform* hijo : Obj(panel).transform().children()) {
            if (hijo->gameObject().name == "Ventana")
                return hijo->gameObject().GetComponent<eng::RectTransform>()->ScreenRect();
        }
        ADD_FAILURE() << panel << " has no window";
        return {};
    }
};

// Half a pixel of slack on each side absorbs rounding in the layout.
bool Dentro(eng::Rect r, eng::Rect de) {
    return r.x >= de.x - 0.5f && r.y >= de.y - 0.5f && r.x + r.width <= de.x + de.width + 0.5f &&
           r.y + r.height <= de.y + de.height + 0.5f;
}
// Strict comparison: rects that only share an edge, such as 0 to 10 and 10 to 20, do not overlap.
bool Solapan(eng::Rect a, eng::Rect b) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

TEST_F(Marcador, TheCountersKeepClearOfTheOpenPanelOnEveryScreenShape) {
    struct Forma {
        int ancho, alto;
    };
    const char* contadores[] = {"Coins", "EstrellasTotales"};
    // 16:9, a tall phone's 19.5:9, 16:10, a tablet's 4:3.
    for (Forma f : {Forma{1280, 720}, Forma{2340, 1080}, Forma{1920, 1200}, Forma{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << f.ancho << "x" << f.alto);
        StartAt(f.ancho, f.alto);
        const eng::Rect pantalla{0, 0, static_cast<float>(f.ancho), static_cast<float>(f.alto)};
        for (const char* panel : {"PanelMapas", "PanelNiveles", "PanelTienda", "PanelAudio"})
            Obj(panel).SetActive(false);
        Frames(1);
        // Measured with the four panels closed, this height is the full size that both counters
        // are compared with below.
        const float lleno = Pantalla("Coins").height;
        const eng::Rect esquina = Pantalla("Coins");
        // On 1280x720 the right edge must lie past 1216 and the top above 36.
        EXPECT_GT(esquina.x + esquina.width, pantalla.width - 0.05f * pantalla.width)
            << "at the right";
        EXPECT_LT(esquina.y, 0.05f * pantalla.height) << "at the top";
        for (const char* panel : {"PanelMapas", "PanelNiveles", "PanelTienda", "PanelAudio"}) {
            SCOPED_TRACE(panel);
            Obj(panel).SetActive(true);
            Frames(1);
            for (const char* c : contadores) {
                const eng::Rect r = Pantalla(c);
                EXPECT_TRUE(Dentro(r, pantalla)) << c;
                EXPECT_FALSE(Solapan(r, Ventana(panel))) << c;
                EXPECT_GE(r.height, 0.5f * lleno) << c << " shrunk too far to read";
            }
            // Closed again so that the next panel is measured alone.
            Obj(panel).SetActive(false);
        }
    }
}

}  // namespace
