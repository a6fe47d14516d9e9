#include "widgets/CellWalk.h"

#include <gtest/gtest.h>
#include <string>

namespace ktr {
namespace {

constexpr const char* kDirectionNames[] = {"rightdown", "downright", "leftdown", "downleft",
                                           "leftup",    "upleft",    "rightup",  "upright"};

// Non-fixed cells are columns 1..3 and rows 1..3.
const WalkArea kArea{4, 4, 1, 1};

struct StepCase {
    T_nextcell dir;
    QPoint from;
    std::optional<QPoint> to;
};

class WalkStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(WalkStep, MovesOnPrimaryAxisThenWrapsOnSecondary) {
    const StepCase& c = GetParam();
    EXPECT_EQ(nextCell(kArea, c.from, c.dir), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    AllDirections, WalkStep,
    ::testing::Values(
        StepCase{nc_rightdown, {1, 1}, QPoint(2, 1)}, StepCase{nc_rightdown, {3, 1}, QPoint(1, 2)},
        StepCase{nc_rightdown, {3, 3}, std::nullopt}, StepCase{nc_downright, {1, 1}, QPoint(1, 2)},
        StepCase{nc_downright, {1, 3}, QPoint(2, 1)}, StepCase{nc_downright, {3, 3}, std::nullopt},
        StepCase{nc_leftdown, {2, 1}, QPoint(1, 1)}, StepCase{nc_leftdown, {1, 1}, QPoint(3, 2)},
        StepCase{nc_leftdown, {1, 3}, std::nullopt}, StepCase{nc_downleft, {3, 1}, QPoint(3, 2)},
        StepCase{nc_downleft, {3, 3}, QPoint(2, 1)}, StepCase{nc_downleft, {1, 3}, std::nullopt},
        StepCase{nc_leftup, {2, 2}, QPoint(1, 2)}, StepCase{nc_leftup, {1, 2}, QPoint(3, 1)},
        StepCase{nc_leftup, {1, 1}, std::nullopt}, StepCase{nc_upleft, {2, 2}, QPoint(2, 1)},
        StepCase{nc_upleft, {2, 1}, QPoint(1, 3)}, StepCase{nc_upleft, {1, 1}, std::nullopt},
        StepCase{nc_rightup, {1, 2}, QPoint(2, 2)}, StepCase{nc_rightup, {3, 2}, QPoint(1, 1)},
        StepCase{nc_rightup, {3, 1}, std::nullopt}, StepCase{nc_upright, {1, 2}, QPoint(1, 1)},
        StepCase{nc_upright, {1, 1}, QPoint(2, 3)}, StepCase{nc_upright, {3, 1}, std::nullopt}));

struct EndCase {
    T_nextcell dir;
    QPoint first;      // where lc_first restarts
    bool insertRow;    // what lc_newcolrow inserts
    int index;         // and where
    QPoint continueAt; // the cell the walk continues in
};

class WalkEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(WalkEnd, RestartsAtFirstCellOrGrowsWhereItRanOut) {
    const EndCase& c = GetParam();
    EXPECT_EQ(firstCellOfWalk(kArea, c.dir), c.first);
    const WalkGrowth g = growthForWalk(kArea, c.dir);
    EXPECT_EQ(g.insertRow, c.insertRow);
    EXPECT_EQ(g.index, c.index);
    EXPECT_EQ(g.next, c.continueAt);
}

INSTANTIATE_TEST_SUITE_P(AllDirections, WalkEnd,
                         ::testing::Values(EndCase{nc_rightdown, {1, 1}, true, 4, {1, 4}},
                                           EndCase{nc_downright, {1, 1}, false, 4, {4, 1}},
                                           EndCase{nc_leftdown, {3, 1}, true, 4, {3, 4}},
                                           EndCase{nc_downleft, {3, 1}, false, 1, {1, 1}},
                                           EndCase{nc_leftup, {3, 3}, true, 1, {3, 1}},
                                           EndCase{nc_upleft, {3, 3}, false, 1, {1, 3}},
                                           EndCase{nc_rightup, {1, 3}, true, 1, {1, 1}},
                                           EndCase{nc_upright, {1, 3}, false, 4, {4, 3}}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             return std::string(kDirectionNames[info.param.dir]);
                         });

TEST(WalkDirection, OppositesPairZeroFourOneFiveTwoSixThreeSeven) {
    EXPECT_EQ(oppositeDirection(nc_rightdown), nc_leftup);
    EXPECT_EQ(oppositeDirection(nc_downright), nc_upleft);
    EXPECT_EQ(oppositeDirection(nc_leftdown), nc_rightup);
    EXPECT_EQ(oppositeDirection(nc_downleft), nc_upright);
    EXPECT_EQ(oppositeDirection(nc_upright), nc_downleft);
}

TEST(WalkDirection, GridWithoutNormalCellsHasNoNextCell) {
    EXPECT_EQ(nextCell(WalkArea{1, 5, 1, 1}, {0, 1}, nc_rightdown), std::nullopt);
}

} // namespace
} // namespace ktr
