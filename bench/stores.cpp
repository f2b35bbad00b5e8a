// The cost of the stored files and content files that grow with their size: writing and reading
// a settings store of many keys, and loading content that nests deeply or holds many keys in one
// object or many small objects in one list (the duplicate-key check runs on every key of every
// content file and of the store). Each grows about linearly: compare the /10000 and /100000 rows.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/CatalogueLoader.h"
#include "engine/core/Settings.h"

namespace {

eng::Settings StoreOf(int keys) {
    eng::Settings store;
    for (int k = 0; k < keys; ++k)
        store.SetInt("Niveles" + std::to_string(k) + "scorestart", 40000 + k);
    return store;
}

void BM_SettingsWrite(benchmark::State& state) {
    const eng::Settings store = StoreOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(store.Serialize());
}
BENCHMARK(BM_SettingsWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SettingsRead(benchmark::State& state) {
    const std::string text = StoreOf(static_cast<int>(state.range(0))).Serialize();
    for (auto _ : state) {
        eng::Settings store;
        std::string error;
        benchmark::DoNotOptimize(store.Parse(text, &error));
    }
}
BENCHMARK(BM_SettingsRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A catalogue.json in a folder of its own; the load stops at its first fault.
class CatalogueFile {
public:
    explicit CatalogueFile(const std::string& text) {
        m_dir =
            std::filesystem::temp_directory_path() /
            ("tirachinas-bench-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++));
        std::filesystem::create_directories(m_dir);
        std::ofstream(m_dir / "catalogue.json", std::ios::binary) << text;
    }
    ~CatalogueFile() { std::filesystem::remove_all(m_dir); }
    CatalogueLoad Load() const { return LoadCatalogue(m_dir.string(), LoadOptions{false}); }

private:
    static inline int s_count = 0;
    std::filesystem::path m_dir;
};

void BM_ContentNestedArrays(benchmark::State& state) {
    const size_t depth = static_cast<size_t>(state.range(0));
    const CatalogueFile file(std::string(depth, '[') + std::string(depth, ']'));
    for (auto _ : state) benchmark::DoNotOptimize(file.Load());
}
BENCHMARK(BM_ContentNestedArrays)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One object of many keys, nested 60 deep, the last key a duplicate: the whole file is checked.
void BM_ContentManyKeys(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    std::string text = "{\"a\": " + std::string(60, '[') + "{";
    for (int k = 0; k < keys; ++k) text += "\"k" + std::to_string(k) + "\": 0, ";
    text += "\"k0\": 1}" + std::string(60, ']') + "}";
    const CatalogueFile file(text);
    for (auto _ : state) benchmark::DoNotOptimize(file.Load());
}
BENCHMARK(BM_ContentManyKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A list of many small objects: the duplicate-key check once walked the whole list at the end of
// each of them (1.2 s for 100 000, before).
void BM_ContentManySmallObjects(benchmark::State& state) {
    std::string text = "{\"a\": [";
    for (int k = 0; k < state.range(0); ++k) text += "{}, ";
    text += "{}]}";
    const CatalogueFile file(text);
    for (auto _ : state) benchmark::DoNotOptimize(file.Load());
}
BENCHMARK(BM_ContentManySmallObjects)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A settings store of many entries read with its duplicate-key check.
void BM_SettingsReadChecked(benchmark::State& state) {
    const std::string text = StoreOf(static_cast<int>(state.range(0))).Serialize();
    for (auto _ : state) {
        eng::Settings store;
        std::string error;
        std::vector<std::string> dropped, twice;
        benchmark::DoNotOptimize(store.Parse(text, &error, &dropped, &twice));
    }
}
BENCHMARK(BM_SettingsReadChecked)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
