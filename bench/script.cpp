// The script player's cost when many drags run at one moment: N drags of duration 0 at time 0
// press on the first frame and all end on the next. The two frames should grow about linearly
// with N: compare the /10000, /100000 and /400000 rows (ns per drag, "per_drag", stays flat).
// Reading the script is not timed.

#include <benchmark/benchmark.h>

#include <string>

#include "app/Script.h"
#include "engine/Engine.h"

namespace {

std::string DragsAtOneMoment(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += i ? "," : "";
        text += R"({"at":0,"type":"drag","from":{"screen":[10,10]},"to":{"screen":[20,20]},)"
                R"("duration":0})";
    }
    return text + "]";
}

void BM_DragsEndingAtOneMoment(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = DragsAtOneMoment(count);
    eng::Engine engine(eng::EngineOptions{true, "", 1});
    for (auto _ : state) {
        state.PauseTiming();
        app::ScriptPlayer player(engine);
        std::string error;
        if (!player.Load(text, "drags.json", &error)) state.SkipWithError(error.c_str());
        state.ResumeTiming();
        player.Update(0);
        player.Update(1.0 / 60);
        if (!player.finished()) state.SkipWithError("the drags did not end");
    }
    state.counters["per_drag"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragsEndingAtOneMoment)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
