/*
 * Checks the command-line parser from both sides: one long line of good options must fill every
 * matching field, and a table of bad lines must yield no options and a message naming the culprit.
 * Parse turns a list of strings into the argc and argv that the parser expects. The help text is
 * checked against a list of option names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

app::ParseResult Parse(std::vector<std::string> args) {
    // The first entry stands for the program name, so the options start at index 1 as in a real
    // argv.
    std::vector<const char*> argv{"tirachinas"};
    // These pointers borrow from args, which is a by-value parameter and so lives until the parse
    // has returned.
    for (auto& a : args) argv.push_back(a.c_str());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, GoodOptions) {
    auto r = Parse({"--headless", "--level", "7", "--frames", "120", "--seed", "99", "--data-dir",
                    "/tmp/x", "--size", "2340x1080", "--dump-state", "d.json", "--screenshot",
                    "s.png", "--script", "s.json", "--frame-time", "0.02", "--seconds", "1.5"});
    // An assertion, not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(r.options) << r.error;
    const app::Options& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.level, 7);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 99u);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.width, 2340);
    EXPECT_EQ(o.height, 1080);
    EXPECT_EQ(o.dumpStateFile, "d.json");
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.scriptFile, "s.json");
    EXPECT_DOUBLE_EQ(o.frameTime, 0.02);
    EXPECT_DOUBLE_EQ(o.seconds, 1.5);
}

struct BadCase {
    std::vector<std::string> args;
    const char* messagePart;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, IsRefusedWithAMessage) {
    auto r = Parse(GetParam().args);
    EXPECT_FALSE(r.options);
    // Only a fragment is matched, so the wording around it may change; the full message is printed
    // on failure.
    EXPECT_NE(r.error.find(GetParam().messagePart), std::string::npos) << r.error;
}

// The rows cover a missing value, numbers out of range, trailing characters as in 3x, and nan,
// which parses as a number but is no length of time.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadCase{{"--level"}, "--level"}, BadCase{{"--level", "0"}, "--level"},
        BadCase{{"--level", "3x"}, "--level"}, BadCase{{"--frames", "-1"}, "--frames"},
        BadCase{{"--seconds", "nan"}, "--seconds"}, BadCase{{"--frame-time", "0"}, "--frame-time"},
        // Nonzero as a double, zero as a float: the run would never end.
        BadCase{{"--frame-time", "1e-300"}, "--frame-time needs seconds from 0.0001"},
        BadCase{{"--frame-time", "0.00009"}, "--frame-time"}, BadCase{{"--seed", "abc"}, "--seed"},
        BadCase{{"--size", "12x"}, "--size"}, BadCase{{"--size", "10x10"}, "--size"},
        BadCase{{"--script"}, "--script"}, BadCase{{"--wat"}, "unknown option --wat"}));

// The list is kept by hand: a new option is covered only once it is added here.
TEST(CommandLine, HelpNamesEveryOption) {
    std::string help = app::HelpText();
    for (const char* opt : {"--headless", "--level", "--script", "--frames", "--seconds",
                            "--dump-state", "--screenshot", "--data-dir", "--seed", "--size",
                            "--help", "--version", "--frame-time", "--fullscreen", "--debug-physics"})
        EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

}  // namespace
