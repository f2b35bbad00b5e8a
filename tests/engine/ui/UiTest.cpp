#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng::testing {
namespace {

using UiTest = UiFixture;

struct ScreenCase {
    int width, height;
    float scale;
};

// One reference resolution fits every phone shape: the scale blends width and height fits.
TEST(CanvasLayoutTest, AnchoredRectanglesFollowTheScreenShape) {
    const ScreenCase cases[] = {
        {1280, 720, 1},
        {1920, 1080, 1.5f},
        {2560, 1600, std::sqrt(2.0f * 1600.0f / 720.0f)},    // 16:10
        {2340, 1080, std::sqrt(2340.0f / 1280.0f * 1.5f)},  // 19.5:9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EngineOptions o;
        o.headless = true;
        Engine engine(o);
        engine.renderer->OpenOffscreen(c.width, c.height);
        GameObject& root = engine.world.CreateObject("Canvas");
        auto& canvas = root.AddComponent<Canvas>();
        EXPECT_NEAR(canvas.ScaleFactor(engine.renderer->screenSize()), c.scale, 1e-3f);
        GameObject& corner = engine.world.CreateObject("Corner", &root.transform());
        auto& rt = corner.AddComponent<RectTransform>();
        rt.Place({1, 1}, {-10, -10}, {100, 50}, {1, 1});
        Rect r = rt.ScreenRect();
        EXPECT_NEAR(r.x, static_cast<float>(c.width) - 110 * c.scale, 0.05f);
        EXPECT_NEAR(r.y, 10 * c.scale, 0.05f);
        EXPECT_NEAR(r.width, 100 * c.scale, 0.05f);
        // A stretched child of the corner, inset by 5, and scaled by 2 about its centre.
        GameObject& inner = engine.world.CreateObject("Inner", &corner.transform());
        auto& irt = inner.AddComponent<RectTransform>();
        irt.anchorMin = {0, 0};
        irt.anchorMax = {1, 1};
        irt.sizeDelta = {-10, -10};
        Rect ir = irt.ScreenRect();
        EXPECT_NEAR(ir.x, r.x + 5 * c.scale, 0.05f);
        EXPECT_NEAR(ir.height, 40 * c.scale, 0.05f);
        corner.transform().SetLocalScale({2, 2, 1});
        Rect big = rt.ScreenRect();
        EXPECT_NEAR(big.width, 200 * c.scale, 0.05f);
        EXPECT_NEAR(big.x + big.width, static_cast<float>(c.width) - 10 * c.scale, 0.05f);
        Rect bigInner = irt.ScreenRect();
        EXPECT_NEAR(bigInner.width, 180 * c.scale, 0.05f);
        EXPECT_NEAR(bigInner.x, big.x + 10 * c.scale, 0.05f);
    }
}

TEST_F(UiTest, TopmostElementWinsAndDisabledButtonsSwallowThePress) {
    int bottomClicks = 0, topClicks = 0;
    Button& bottom = MakeButton("Bottom", {0, 0}, &bottomClicks);
    Button& top = MakeButton("Top", {100, 0}, &topClicks);  // overlaps the right half
    (void)bottom;
    Tap({700, 360}, {700, 360});  // both under the point: the later one is on top
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 0);
    Tap({600, 360}, {600, 360});  // only the bottom one
    EXPECT_EQ(bottomClicks, 1);
    top.SetInteractable(false);
    Tap({700, 360}, {700, 360});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 1);
    // The disabled look greys the button's image.
    auto* image = top.gameObject().GetComponent<Image>();
    EXPECT_LT(image->DrawColor().r, 0.7f);
    EXPECT_TRUE(engine->ui->PointerDown({700, 360}));  // still the UI's press
    engine->ui->PointerUp({700, 360});
    EXPECT_FALSE(engine->ui->PointerDown({20, 20}));   // nothing there: the world's
}

TEST_F(UiTest, ClickNeedsTheReleaseOnTheSameButton) {
    int clicks = 0, other = 0;
    Button& b = MakeButton("Play", {0, 0}, &clicks);
    MakeButton("Other", {0, -200}, &other);
    // A label over the button lets pointers through to it.
    GameObject& label = engine->world.CreateObject("Label", &b.transform());
    label.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    label.AddComponent<Text>().text = "Play";
    engine->input.MouseDown({640, 360});
    engine->Frame(1.0f / 60);
    EXPECT_TRUE(b.pressed());
    auto* image = b.gameObject().GetComponent<Image>();
    EXPECT_LT(image->DrawColor().r, 0.9f);     // pressed look
    EXPECT_LT(image->stateScale, 1.0f);
    engine->input.MouseMove({640, 560});
    engine->Frame(1.0f / 60);
    engine->input.MouseUp({640, 560});         // released on the other button
    engine->Frame(1.0f / 60);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 0);
    Tap({640, 360}, {700, 380});               // moved but still on the button
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(image->DrawColor().r, 1);
}

// The held listeners hear every start and end of a press, strictly in turn; a button that
// shrinks under the finger keeps the area it had when the finger went down.
TEST_F(UiTest, HeldListenersHearEachPressStartAndEndInTurn) {
    int clicks = 0;
    Button& b = MakeButton("Play", {0, 0}, &clicks);  // 540..740 x 310..410
    std::vector<bool> heard;
    b.AddHeldListener([&](bool held) {
        heard.push_back(held);
        // The feedback a game gives: the button shrinks while held.
        b.transform().SetLocalScale(held ? Vec3{0.8f, 0.8f, 1} : Vec3{1, 1, 1});
    });
    auto step = [&](auto input) {
        input();
        engine->Frame(1.0f / 60);
    };
    step([&] { engine->input.MouseDown({730, 400}); });  // near the corner: outside once shrunk
    step([&] { engine->input.MouseMove({732, 402}); });
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    step([&] { engine->input.MouseMove({640, 560}); });  // slides off
    step([&] { engine->input.MouseMove({640, 360}); });  // and back on
    step([&] { engine->input.MouseUp({735, 405}); });
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(clicks, 1);
    // A press that the control stops taking ends at once, and only once.
    step([&] { engine->input.MouseDown({640, 360}); });
    b.SetInteractable(false);
    step([&] { engine->input.MouseUp({640, 360}); });
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(clicks, 1);
    b.SetInteractable(true);
    step([&] { engine->input.MouseDown({640, 360}); });
    b.gameObject().SetActive(false);
    EXPECT_EQ(heard.size(), 8u);
    EXPECT_FALSE(heard.back());
}

TEST_F(UiTest, InactiveCanvasesAndObjectsTakeNoPointer) {
    int clicks = 0;
    Button& b = MakeButton("Play", {0, 0}, &clicks);
    b.gameObject().SetActive(false);
    EXPECT_FALSE(engine->ui->PointerDown({640, 360}));
    b.gameObject().SetActive(true);
    canvasObject->SetActive(false);
    EXPECT_FALSE(engine->ui->PointerDown({640, 360}));
    EXPECT_FALSE(engine->ui->ScreenCenterOf(b.gameObject()).has_value());
    canvasObject->SetActive(true);
    auto centre = engine->ui->ScreenCenterOf(b.gameObject());
    ASSERT_TRUE(centre.has_value());
    EXPECT_FLOAT_EQ(centre->x, 640);
    EXPECT_FLOAT_EQ(centre->y, 360);
}

TEST_F(UiTest, SliderTellsListenersAndFollowsTheDrag) {
    GameObject& o = Element("Volume", {0.5f, 0.5f}, {0, 0}, {400, 40});
    auto& slider = o.AddComponent<Slider>();
    GameObject& fill = Element("Fill", {0, 0}, {0, 0}, {0, 0}, &o);
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.onValueChanged.push_back([&](float v) { heard.push_back(v); });
    slider.SetValue(4);
    slider.SetValue(4);     // no change, no event
    slider.SetValue(25);    // clamped
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
    EXPECT_NEAR(slider.fillRect->ScreenRect().width, 400, 0.01f);
    slider.SetValueWithoutNotify(5);
    EXPECT_EQ(heard.size(), 2u);
    slider.wholeNumbers = true;
    // Press at a quarter of the way along, drag to three quarters, then past the end.
    engine->input.MouseDown({540, 360});
    engine->Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(slider.value(), 3);  // 2.5 rounds to the nearest whole number
    engine->input.MouseMove({740, 300});
    engine->Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(slider.value(), 8);
    engine->input.MouseMove({1200, 360});
    engine->Frame(1.0f / 60);
    engine->input.MouseUp({1200, 360});
    engine->Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_EQ(heard.back(), 10);
    EXPECT_NEAR(slider.fillRect->ScreenRect().width, 400, 0.01f);
}

TEST_F(UiTest, TextDrawsAndSurvivesEmptyStringsAndMissingFonts) {
    GameObject& o = engine->world.CreateObject("Score", &canvasObject->transform());
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 200});
    auto& text = o.AddComponent<Text>();
    text.color = {1, 1, 0, 1};
    Bitmap frame;
    std::string error;
    ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error)) << error;  // empty: nothing drawn
    EXPECT_EQ(text.pictureSize().x, 0);
    EXPECT_TRUE(text.lastError().empty());
    text.text = "8888";
    text.fontSize = 80;
    ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error));
    EXPECT_GT(text.pictureSize().x, 80);
    int yellow = 0;
    for (int y = 260; y < 460; ++y) {
        for (int x = 340; x < 940; ++x) {
            const uint8_t* p = frame.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] < 60) ++yellow;
        }
    }
    EXPECT_GT(yellow, 500);
    text.font = "/nonexistent/Font.ttf";
    ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error));
    EXPECT_NE(text.lastError().find("/nonexistent/Font.ttf"), std::string::npos) << text.lastError();
    EXPECT_EQ(text.pictureSize().x, 0);
}

// The width of what is drawn in yellow on a frame, in pixels.
int AnchoAmarillo(const Bitmap& frame) {
    int desde = frame.width, hasta = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t* p = frame.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] < 60) {
                desde = std::min(desde, x);
                hasta = std::max(hasta, x);
            }
        }
    }
    return hasta - desde + 1;
}

// A text shrinks and grows with the element it sits in, as the plate around it does: drawn
// stretched at once while the scale moves, made afresh at its new size once the scale holds.
TEST_F(UiTest, TextScalesWithItsElement) {
    GameObject& plate = Element("Plate", {0.5f, 0.5f}, {0, 0}, {600, 200});
    GameObject& o = engine->world.CreateObject("Value", &plate.transform());
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 200});
    auto& text = o.AddComponent<Text>();
    text.text = "207";
    text.fontSize = 80;
    text.color = {1, 1, 0, 1};
    plate.GetComponent<Image>()->color = {0, 0, 0, 1};
    Bitmap frame;
    std::string error;
    ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error)) << error;
    const int entero = AnchoAmarillo(frame);
    const Vec2 picture = text.pictureSize();
    ASSERT_GT(entero, 60);
    plate.transform().SetLocalScale({0.5f, 0.5f, 1});
    ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error));
    EXPECT_NEAR(AnchoAmarillo(frame), entero / 2.0, 3) << "stretched while the scale moves";
    EXPECT_EQ(text.pictureSize().x, picture.x);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error));
    EXPECT_NEAR(AnchoAmarillo(frame), entero / 2.0, 3);
    EXPECT_NEAR(text.pictureSize().y, picture.y / 2, 2) << "made again at the size it is drawn";
    plate.transform().SetLocalScale({0, 0, 1});
    ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error));
    EXPECT_LE(AnchoAmarillo(frame), 0) << "shrunk to nothing, nothing drawn";
}

// A score that changes in the middle of its pulse is made at the size it rests at, not at each
// passing one (each new size opens the font again), and at its new size once the scale holds.
TEST_F(UiTest, TextChangedWhileItsScaleMovesKeepsTheSizeItHeld) {
    GameObject& o = Element("Score", {0.5f, 0.5f}, {0, 0}, {600, 200});
    auto& text = o.AddComponent<Text>();
    text.text = "100";
    text.fontSize = 40;
    Bitmap frame;
    std::string error;
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error)) << error;
    const float rest = text.pictureSize().y;
    ASSERT_GT(rest, 0);
    for (int i = 1; i <= 4; ++i) {
        o.transform().SetLocalScale({1 + 0.1f * static_cast<float>(i), 1 + 0.1f * static_cast<float>(i), 1});
        text.text = std::to_string(100 + i);
        ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error));
        EXPECT_EQ(text.pictureSize().y, rest) << "frame " << i << " of the pulse";
    }
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error));
    EXPECT_GT(text.pictureSize().y, rest * 1.3f) << "made again once the scale holds";
}

TEST_F(UiTest, ImagesDrawInHierarchyOrderOverTheWorld) {
    GameObject& back = Element("Back", {0.5f, 0.5f}, {0, 0}, {200, 200});
    back.GetComponent<Image>()->color = {1, 0, 0, 1};
    GameObject& front = Element("Front", {0.5f, 0.5f}, {50, 0}, {100, 100}, &back);
    front.GetComponent<Image>()->color = {0, 1, 0, 1};
    Bitmap frame;
    std::string error;
    ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error)) << error;
    EXPECT_EQ(frame.At(600, 360)[0], 255);
    EXPECT_EQ(frame.At(700, 360)[1], 255);
    EXPECT_EQ(frame.At(700, 360)[0], 0);
    EXPECT_EQ(frame.At(100, 100)[0], 0);
}

}  // namespace
}  // namespace eng::testing
