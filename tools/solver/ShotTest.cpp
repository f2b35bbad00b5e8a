// The shot sets of the searches. The search's fewest shots are never more than the plain grid's
// greedy player finds only because its grid holds every plain shot, in the plain grid's order
// (ties go to the first), and the beam follows that player's line.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Shot.h"

namespace {

bool Same(const ltools::Shot& a, const ltools::Shot& b) {
    return a.character == b.character && a.launchDeg == b.launchDeg && a.pull == b.pull &&
           a.tapDelay == b.tapDelay;
}

TEST(SearchGrid, StartsWithThePlainGridInItsOrder) {
    const std::vector<int> buttons = {1, 3};
    for (bool taps : {true, false}) {
        std::vector<ltools::Shot> plain;
        for (const ltools::Shot& s : ltools::PlainGrid(buttons)) {
            if (taps || s.tapDelay < 0) plain.push_back(s);
        }
        const std::vector<ltools::Shot> grid = ltools::SearchGrid(buttons, taps);
        ASSERT_GT(grid.size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_TRUE(Same(grid[i], plain[i])) << i;
        for (size_t i = plain.size(); i < grid.size(); ++i) {
            for (const ltools::Shot& p : plain)
                EXPECT_FALSE(Same(grid[i], p)) << "shot " << i << " twice";
            if (!taps) {
                EXPECT_LT(grid[i].tapDelay, 0);
            }
        }
    }
    EXPECT_EQ(ltools::PlainGrid({1}).size(), 13u * 4 * 3);
}

TEST(Neighbours, AreEveryMixOfAFingersErrorButTheShotItself) {
    const ltools::Shot plain{2, 30, 2.5, -1}, tapped{2, 30, 2.5, 1.2};
    ASSERT_EQ(ltools::Neighbours(plain).size(), 8u);
    ASSERT_EQ(ltools::Neighbours(tapped).size(), 26u);
    for (const ltools::Shot& n : ltools::Neighbours(tapped)) {
        EXPECT_FALSE(Same(n, tapped));
        EXPECT_LE(std::fabs(n.launchDeg - 30), 1.5);
        EXPECT_LE(std::fabs(n.pull - 2.5), 0.1 + 1e-9);
        EXPECT_LE(std::fabs(n.tapDelay - 1.2), 0.1 + 1e-9);
    }
}

TEST(DoesTheJobOf, AsksForTheSameEnemiesOutOrMore) {
    ltools::Outcome shot, more, other;
    shot.out = {1, 4};
    more.out = {0, 1, 4};
    other.out = {1, 3};
    shot.launched = more.launched = other.launched = true;
    EXPECT_TRUE(ltools::DoesTheJobOf(more, shot));
    EXPECT_FALSE(ltools::DoesTheJobOf(other, shot));
    more.launched = false;
    EXPECT_FALSE(ltools::DoesTheJobOf(more, shot)) << "a shot that never launched does nothing";
}

}  // namespace
