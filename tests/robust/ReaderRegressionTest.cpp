// Inputs that the fuzz targets found to break a reader, kept as tests of the fix. Each input is
// also in the fuzz corpus of its reader.

#include <gtest/gtest.h>

#include <string>

#include "app/Script.h"
#include "engine/Engine.h"

namespace robust_test {
namespace {

// fuzz/corpus/script/point_and_junk: the reader accepted the good screen point beside a junk
// world point, and playing the event then read the junk one and threw.
TEST(ReaderRegression, AScriptPointBesideJunkPlaysAsTheGoodPoint) {
    eng::EngineOptions o;
    o.headless = true;
    eng::Engine engine(o);
    app::ScriptPlayer player(engine);
    std::string error;
    ASSERT_TRUE(player.Load(R"([{"at":0,"type":"pointer_down","screen":[12,34],"world":"x"},
                               {"at":0,"type":"pointer_move","screen":[5,6],"world":[1]}])",
                            "junk.json", &error))
        << error;
    player.Update(0);
    engine.Frame(1.0f / 60.0f);
    EXPECT_TRUE(engine.input.pointerHeld());
    EXPECT_EQ(engine.input.pointerPosition(), (eng::Vec2{5, 6}));
    EXPECT_TRUE(player.runErrors().empty());
}

}  // namespace
}  // namespace robust_test
