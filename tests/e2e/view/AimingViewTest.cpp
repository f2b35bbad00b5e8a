// What a player sees while aiming. Once a character is loaded the camera follows it and, the
// pouch lying left of the camera's lower bound, stands at that bound: slingshot x + size. That
// view is the one a shot is aimed in, so on every level it must show each enemy and tank whole,
// clear of the score panel, the pause button, the level's caption and the character bar; show
// at least 95 % of the pieces; and keep the slingshot apart from the bar's buttons, so that a
// finger on the pouch never presses one. Checked on the narrowest screen a phone or laptop gives
// (16:9: 16:10 and 5:3 are fitted to it) and on a tall phone (19.5:9); a 4:3 tablet is measured
// and printed only. The figures come from the real game's state dump ("view" section) at the
// aiming moment: bar button 1 tapped at 3.0 s, the view read at 5.0 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/GameScriptEvents.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "app/ViewStateDump.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Screen {
    const char* shape;
    int width, height;
    bool held;  // the goal holds on it; otherwise it is only measured
};
constexpr Screen kScreens[] = {
    {"16:9", 1280, 720, true}, {"19.5:9", 1560, 720, true}, {"4:3", 960, 720, false}};

constexpr double kTapAt = 3.0, kViewAt = 5.0;
constexpr double kPiecesShown = 0.95;
// Pixels between the slingshot and the bar's buttons at rest: the chosen button rises 20, so a
// finger on the pouch stays clear of whichever button is chosen.
constexpr double kSlingshotToBar = 24;

std::vector<int> Levels() {
    std::set<int> found;
    static const std::regex name(R"((\d{3})\.json)");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(app::FindAssetFolder().found + "/levels", ec)) {
        std::smatch m;
        const std::string f = e.path().filename().string();
        if (std::regex_match(f, m, name)) found.insert(std::stoi(m[1]));
    }
    return {found.begin(), found.end()};
}

// The "view" section of the level's dump at the aiming moment on a screen of that size.
json AimingView(int level, const Screen& screen, std::vector<std::string>* errors) {
    testing_support::TempFolder data;
    app::Options o;
    o.headless = true;
    o.level = level;
    o.dataDir = data.path();
    o.width = screen.width;
    o.height = screen.height;
    auto engine = app::MakeEngine(o, app::FindAssetFolder().found);
    engine->renderer->OpenOffscreen(o.width, o.height);
    app::ScriptPlayer script(*engine);
    app::RegisterGameScriptEvents(script);
    const json events =
        json::array({{{"at", kTapAt}, {"type", "tap"}, {"target", "BotonPersonaje1"}}});
    std::string error;
    if (!script.Load(events.dump(), "aiming", &error) || !app::LoadFirstScene(*engine, o, &error)) {
        errors->push_back(error);
        return {};
    }
    while (engine->time.unscaledTime < kViewAt) {
        script.Update(engine->time.unscaledTime);
        engine->Frame(static_cast<float>(o.frameTime));
    }
    *errors = script.runErrors();
    return app::ViewStateJson(*engine);
}

struct Box {
    double x0, y0, x1, y1;
    explicit Box(const json& r)
        : x0(r[0]),
          y0(r[1]),
          x1(r[0].get<double>() + r[2].get<double>()),
          y1(r[1].get<double>() + r[3].get<double>()) {}
    bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // The shortest distance between the two, 0 where they meet.
    double Gap(const Box& o) const {
        const double dx = std::max({0.0, o.x0 - x1, x0 - o.x1});
        const double dy = std::max({0.0, o.y0 - y1, y0 - o.y1});
        return std::hypot(dx, dy);
    }
};

// How one aiming view stands: its faults, and the figures printed for every screen.
struct Framing {
    int targets = 0, targetsClear = 0, pieces = 0, piecesShown = 0;
    double barGap = 1e9;  // pixels between the slingshot and the nearest bar button
    std::vector<std::string> faults;
};

Framing Judge(const json& view) {
    Framing f;
    const Box screen(json::array({0, 0, view["screen"][0], view["screen"][1]}));
    for (const json& p : view["pieces"]) {
        const Box box(p["rect"]);
        const bool shown = box.Inside(screen);
        ++f.pieces;
        f.piecesShown += shown ? 1 : 0;
        const std::string kind = p["kind"];
        if (kind == "block") continue;
        ++f.targets;
        const std::string what =
            kind + " " + std::to_string(p["index"].get<int>()) + " " + p["rect"].dump();
        std::string under;
        for (const auto& [name, rect] : view["hud"].items()) {
            if (box.Meets(Box(rect))) under += (under.empty() ? "" : ", ") + name;
        }
        if (!shown) f.faults.push_back(what + " is not wholly on the screen");
        if (!under.empty()) f.faults.push_back(what + " lies under " + under);
        f.targetsClear += shown && under.empty() ? 1 : 0;
    }
    if (f.pieces && f.piecesShown < kPiecesShown * f.pieces) {
        f.faults.push_back(std::to_string(f.piecesShown) + " of " + std::to_string(f.pieces) +
                           " pieces on the screen, fewer than 95 %");
    }
    const Box sling(view["slingshot"]);
    for (const auto& [name, rect] : view["hud"].items()) {
        if (name.rfind("BotonPersonaje", 0) != 0) continue;
        f.barGap = std::min(f.barGap, sling.Gap(Box(rect)));
    }
    if (f.barGap < kSlingshotToBar) {
        f.faults.push_back("the slingshot " + view["slingshot"].dump() + " stands " +
                           std::to_string(static_cast<int>(f.barGap)) +
                           " px from the bar's buttons");
    }
    return f;
}

class AimingViewTest : public testing::TestWithParam<int> {};

TEST_P(AimingViewTest, ShowsEveryTargetClearOfTheHud) {
    const int level = GetParam();
    for (const Screen& screen : kScreens) {
        std::vector<std::string> errors;
        const json view = AimingView(level, screen, &errors);
        for (const auto& e : errors)
            ADD_FAILURE() << "level " << level << ", " << screen.shape << ": " << e;
        ASSERT_TRUE(view.contains("pieces")) << "level " << level << ": no view to judge";
        const Framing f = Judge(view);
        std::printf(
            "level %d at %s: %d of %d enemies and tanks clear, %d of %d pieces shown, bar %.0f px "
            "from the slingshot\n",
            level, screen.shape, f.targetsClear, f.targets, f.piecesShown, f.pieces, f.barGap);
        if (!screen.held) continue;
        for (const auto& fault : f.faults)
            ADD_FAILURE() << "level " << level << " at " << screen.shape << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AimingViewTest, testing::ValuesIn(Levels()),
                         [](const testing::TestParamInfo<int>& p) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%03d", p.param);
                             return std::string(name);
                         });

}  // namespace
