/*
 * Checks the pure cell-walk functions that step through the normal, non-fixed cells of a grid area
 * in eight directions. Each direction names its main axis first: RightDown moves right and, at the
 * end of a row, wraps to the first cell of the next row down. nextCell gives the following cell,
 * or nullopt once the walk has no cells left. firstCellOfWalk gives where a walk restarts,
 * growthForWalk says which row or column to insert when the walk runs out and where to carry on,
 * and oppositeDirection reverses both axes. The tests are tables of hand-traced cases over one 3x3
 * block of normal cells.
 */
#include "app/widgets/CellWalk.h"

#include <gtest/gtest.h>
#include <string>

namespace ktr {
namespace {

// Indexed by the integer value of WalkDirection, so this order has to follow the enum. In it each
// direction sits four places from its opposite, for example rightdown at 0 and leftup at 4.
constexpr const char* kDirectionNames[] = {"rightdown", "downright", "leftdown", "downleft",
                                           "leftup",    "upleft",    "rightup",  "upright"};

// Non-fixed cells are columns 1..3 and rows 1..3.
const WalkArea kArea{4, 4, 1, 1};

// to is nullopt when from is the last cell the walk reaches in that direction.
struct StepCase {
    WalkDirection dir;
    QPoint from;
    std::optional<QPoint> to;
};

class WalkStep : public ::testing::TestWithParam<StepCase> {};

// For example, LeftDown from (1,1) has no cell further left, so it wraps to the far end of the
// next row down, (3,2).
TEST_P(WalkStep, MovesOnPrimaryAxisThenWrapsOnSecondary) {
    const StepCase& c = GetParam();
    EXPECT_EQ(nextCell(kArea, c.from, c.dir), c.to);
}

// Each direction has three cases: a plain step, a wrap onto the next line of the secondary axis,
// and the final cell, which gives nullopt.
INSTANTIATE_TEST_SUITE_P(AllDirections, WalkStep,
                         ::testing::Values(StepCase{WalkDirection::RightDown, {1, 1}, QPoint(2, 1)},
                                           StepCase{WalkDirection::RightDown, {3, 1}, QPoint(1, 2)},
                                           StepCase{WalkDirection::RightDown, {3, 3}, std::nullopt},
                                           StepCase{WalkDirection::DownRight, {1, 1}, QPoint(1, 2)},
                                           StepCase{WalkDirection::DownRight, {1, 3}, QPoint(2, 1)},
                                           StepCase{WalkDirection::DownRight, {3, 3}, std::nullopt},
                                           StepCase{WalkDirection::LeftDown, {2, 1}, QPoint(1, 1)},
                                           StepCase{WalkDirection::LeftDown, {1, 1}, QPoint(3, 2)},
                                           StepCase{WalkDirection::LeftDown, {1, 3}, std::nullopt},
                                           StepCase{WalkDirection::DownLeft, {3, 1}, QPoint(3, 2)},
                                           StepCase{WalkDirection::DownLeft, {3, 3}, QPoint(2, 1)},
                                           StepCase{WalkDirection::DownLeft, {1, 3}, std::nullopt},
                                           StepCase{WalkDirection::LeftUp, {2, 2}, QPoint(1, 2)},
                                           StepCase{WalkDirection::LeftUp, {1, 2}, QPoint(3, 1)},
                                           StepCase{WalkDirection::LeftUp, {1, 1}, std::nullopt},
                                           StepCase{WalkDirection::UpLeft, {2, 2}, QPoint(2, 1)},
                                           StepCase{WalkDirection::UpLeft, {2, 1}, QPoint(1, 3)},
                                           StepCase{WalkDirection::UpLeft, {1, 1}, std::nullopt},
                                           StepCase{WalkDirection::RightUp, {1, 2}, QPoint(2, 2)},
                                           StepCase{WalkDirection::RightUp, {3, 2}, QPoint(1, 1)},
                                           StepCase{WalkDirection::RightUp, {3, 1}, std::nullopt},
                                           StepCase{WalkDirection::UpRight, {1, 2}, QPoint(1, 1)},
                                           StepCase{WalkDirection::UpRight, {1, 1}, QPoint(2, 3)},
                                           StepCase{WalkDirection::UpRight, {3, 1}, std::nullopt}));

// insertRow false means a column is inserted, and index is the position of the new row or column.
struct EndCase {
    WalkDirection dir;
    QPoint first;      // where StartOver restarts
    bool insertRow;    // what AddLine inserts
    int index;         // and where
    QPoint continueAt; // the cell the walk continues in
};

class WalkEnd : public ::testing::TestWithParam<EndCase> {};

// Row-first walks grow by a row and column-first walks grow by a column. The new line goes past
// the end (index 4) when the secondary axis runs down or right, and at index 1 when it runs up or
// left. For example, DownLeft ends in column 1, so a column is inserted at 1 and the walk carries
// on at its top cell, (1,1).
TEST_P(WalkEnd, RestartsAtFirstCellOrGrowsWhereItRanOut) {
    const EndCase& c = GetParam();
    EXPECT_EQ(firstCellOfWalk(kArea, c.dir), c.first);
    const WalkGrowth g = growthForWalk(kArea, c.dir);
    EXPECT_EQ(g.insertRow, c.insertRow);
    EXPECT_EQ(g.index, c.index);
    EXPECT_EQ(g.next, c.continueAt);
}

INSTANTIATE_TEST_SUITE_P(
    AllDirections, WalkEnd,
    ::testing::Values(EndCase{WalkDirection::RightDown, {1, 1}, true, 4, {1, 4}},
                      EndCase{WalkDirection::DownRight, {1, 1}, false, 4, {4, 1}},
                      EndCase{WalkDirection::LeftDown, {3, 1}, true, 4, {3, 4}},
                      EndCase{WalkDirection::DownLeft, {3, 1}, false, 1, {1, 1}},
                      EndCase{WalkDirection::LeftUp, {3, 3}, true, 1, {3, 1}},
                      EndCase{WalkDirection::UpLeft, {3, 3}, false, 1, {1, 3}},
                      EndCase{WalkDirection::RightUp, {1, 3}, true, 1, {1, 1}},
                      EndCase{WalkDirection::UpRight, {1, 3}, false, 4, {4, 3}}),
    [](const ::testing::TestParamInfo<EndCase>& info) {
        return std::string(kDirectionNames[static_cast<int>(info.param.dir)]);
    });

// Opposites reverse both the main and the secondary direction, and the DownLeft and UpRight pair
// is checked both ways.
TEST(WalkDirections, OppositesAreFourApart) {
    EXPECT_EQ(oppositeDirection(WalkDirection::RightDown), WalkDirection::LeftUp);
    EXPECT_EQ(oppositeDirection(WalkDirection::DownRight), WalkDirection::UpLeft);
    EXPECT_EQ(oppositeDirection(WalkDirection::LeftDown), WalkDirection::RightUp);
    EXPECT_EQ(oppositeDirection(WalkDirection::DownLeft), WalkDirection::UpRight);
    EXPECT_EQ(oppositeDirection(WalkDirection::UpRight), WalkDirection::DownLeft);
}

// The area's first count equals its fixed count, so no normal cells are left. Even from a start
// cell inside the area, nextCell reports nothing rather than stepping onto a fixed cell.
TEST(WalkDirections, GridWithoutNormalCellsHasNoNextCell) {
    EXPECT_EQ(nextCell(WalkArea{1, 5, 1, 1}, {0, 1}, WalkDirection::RightDown), std::nullopt);
}

} // namespace
} // namespace ktr
