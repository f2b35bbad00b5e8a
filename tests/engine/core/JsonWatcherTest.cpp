// A watcher's reading builds what nlohmann's own parse builds, and fails with its message.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonWatcher.h"

namespace eng::testing {
namespace {

// Counts the shape's events, as a check would.
class Counting : public JsonWatcher {
public:
    int opened = 0, closed = 0, keys = 0, plain = 0;

private:
    // The bool is ignored, so objects and arrays add to the same count.
    void Opened(bool) override { ++opened; }
    void Closed() override { ++closed; }
    void Key(const std::string&) override { ++keys; }
    void PlainValue() override { ++plain; }
};

TEST(JsonWatcherTest, ReadBuildsWhatTheParserBuildsWhileWatching) {
    const char* texts[] = {
        R"(42)",
        R"("sola")",
        R"([])",
        R"({})",
        R"({"a": 1, "b": [true, false, null, -3, 18446744073709551615, 2.5e-3, "\u00f1"],
            "c": {"d": [[1], {"e": {}}], "f": ""}})",
        R"({"twice": 1, "x": [1, {"twice": 2, "twice": 3}], "twice": 4})",  // the last value wins
        R"([{"a": [1, 2]}, {"a": [3]}, [[], [[]]]])",
    };
    for (const char* text : texts) {
        Counting watcher;
        // Starts out as a value none of the texts gives, so a Read that left it alone would fail
        // the comparison.
        nlohmann::json read = "stale";
        std::string error;
        ASSERT_TRUE(watcher.Read(text, read, &error)) << text << ": " << error;
        const nlohmann::json parsed = nlohmann::json::parse(text);
        EXPECT_EQ(read, parsed) << text;
        // The equality above takes 1 and 1.0 as the same number, while dump writes them
        // differently.
        EXPECT_EQ(read.dump(), parsed.dump()) << text;  // the same kinds of number too
        EXPECT_EQ(watcher.opened, watcher.closed) << text;
    }
    Counting watcher;
    nlohmann::json read;
    ASSERT_TRUE(watcher.Read(R"({"a": [1, {"b": null}], "c": "d"})", read, nullptr));
    // The outer object, the array and the object inside it open; the keys are a, b and c; the
    // plain values are 1, null and "d".
    EXPECT_EQ(watcher.opened, 3);
    EXPECT_EQ(watcher.keys, 3);
    EXPECT_EQ(watcher.plain, 3);
}

TEST(JsonWatcherTest, TextThatIsNotJsonFailsWithTheParsersMessage) {
    // In turn: no text, an object cut short, a key without its value, a trailing comma, text after
    // a complete value, and an unfinished literal.
    for (const char* text : {"", "{", R"({"a": })", R"([1, 2,])", R"({"a": 1} x)", "nul"}) {
        Counting watcher;
        // Filled beforehand, so that finding null afterwards shows Read cleared it on failure.
        nlohmann::json read = {{"left", "over"}};
        std::string error;
        EXPECT_FALSE(watcher.Read(text, read, &error)) << text;
        EXPECT_TRUE(read.is_null()) << text << ": nothing half-read is kept";
        std::string expected;
        // The expected message comes from the parser itself rather than being written out here, so
        // the two are compared word for word whatever the library's phrasing. A text that does
        // parse is reported as a failure, because it would not belong in this list.
        try {
            const nlohmann::json parsed = nlohmann::json::parse(text);
            ADD_FAILURE() << text << " parsed as " << parsed.dump();
        } catch (const nlohmann::json::exception& e) {
            expected = e.what();
        }
        EXPECT_EQ(error, expected) << text;
    }
}

}  // namespace
}  // namespace eng::testing
