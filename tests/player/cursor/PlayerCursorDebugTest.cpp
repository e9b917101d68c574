/*
 * Compares the one-line description of the cursor with its real state, and with the log, where a
 * line may appear only when that state changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "player/cursor/PlayerCursorDebug.h"
#include "tests/player/cursor/CursorFixture.h"

using namespace engine;
using BrindleMark::UI::CursorValidityErrorEnum;

namespace {

class PlayerCursorDebugTest : public cursortest::CursorTest {
protected:
    std::string Line() const { return manager->CursorDebug()->Describe(); }
};

}  // namespace

TEST_F(PlayerCursorDebugTest, TheLogFollowsWhatTheCursorShowsOnlyWhenItChanges) {
    PointAtCell(5, 5);
    Tick();
    EXPECT_EQ(Line(), "Cursor: no grid cursor, pointer Cursors/arrow");
    Hold("Hoe");
    tool->verdict = {false, CursorValidityErrorEnum::YouCantDigInThisPlace};
    PointAtCell(5, 6);
    // Capturing starts before the first frame that judges the new cell, so the line's first
    // writing is counted.
    LogCapture log;
    Tick(3);
    const std::string expected = "Cursor: cell (5, 6) red, error \"" +
                                 Errors().GetErrorText(CursorValidityErrorEnum::YouCantDigInThisPlace) +
                                 "\", pointer hidden";
    EXPECT_EQ(Line(), expected);
    size_t written = 0;
    // Matches the whole text, so unrelated log lines do not disturb the count.
    for (const auto& line : log.Lines())
        if (line.text == expected) ++written;
    EXPECT_EQ(written, 1u) << "once, not every frame";
    tool->verdict = {true, CursorValidityErrorEnum::None};
    // Forty frames let the old error run out, so its part drops from the line.
    Tick(40);
    EXPECT_EQ(Line(), "Cursor: cell (5, 6) green, pointer hidden");
}
