/*
 * Drives the error text beside the cursor through whole frames: a tool verdict is planted, the
 * mouse is moved to a cell, and Tick lets the cursor report its reason. The checks then read both
 * the error component and the label on the canvas. Verdict and pointer must be set before the Tick
 * that is to judge them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/TextLabel.h"
#include "player/cursor/CursorShowErrorUI.h"
#include "tests/player/cursor/CursorFixture.h"

using namespace engine;
using BrindleMark::UI::CursorValidityErrorEnum;

namespace {

class CursorShowErrorUITest : public cursortest::CursorTest {
protected:
    std::string Shown() const { return Find("Canvas/Error")->GetComponent<ui::TextLabel>()->text(); }
};

}  // namespace

TEST_F(CursorShowErrorUITest, TheTextFollowsTheReasonAndGoesHalfASecondAfterTheLast) {
    Hold("Hoe");
    tool->verdict = {false, CursorValidityErrorEnum::YouCantDigInThisPlace};
    PointAtCell(5, 6);
    Tick();
    ASSERT_TRUE(Errors().IsShowing());
    EXPECT_EQ(Shown(), Errors().GetErrorText(CursorValidityErrorEnum::YouCantDigInThisPlace));
    // The tool's verdict is left as it was, so TooFar here shows that the range is judged ahead of
    // the tool.
    PointAtCell(5, 8);
    Tick();
    EXPECT_EQ(Errors().LastError(), CursorValidityErrorEnum::TooFar);
    EXPECT_EQ(Shown(), Errors().GetErrorText(CursorValidityErrorEnum::TooFar)) << "switched in the same frame";
    Tick(20);
    EXPECT_TRUE(Errors().IsShowing()) << "each frame's report restarts the display";

    tool->verdict = {true, CursorValidityErrorEnum::None};
    PointAtCell(5, 6);
    // With the game's time stopped, 20 frames of 0.02 s make 0.4 s and the text stays; 6 more make
    // 0.52 s, past the half second.
    Time::SetTimeScale(0);
    Tick(20, 0.02);  // 0.4 s of real time
    EXPECT_TRUE(Errors().IsShowing());
    Tick(6, 0.02);
    EXPECT_FALSE(Errors().IsShowing()) << "real time counts while the game stands still";
    Time::SetTimeScale(1);
}

TEST_F(CursorShowErrorUITest, AModeChangeHidesTheTextAtOnce) {
    Hold("Hoe");
    tool->verdict = {false, CursorValidityErrorEnum::SomeObjectPreventsPlowingTheLandInThisPlace};
    PointAtCell(5, 6);
    Tick();
    ASSERT_TRUE(Errors().IsShowing());
    // The item goes first, so no later frame can report the reason again.
    player->ClearItemInfo();
    EventHandler::CallGameModeChanged(GameMode::Default);
    EXPECT_FALSE(Errors().IsShowing());
    Tick(30);
    EXPECT_FALSE(Errors().IsShowing()) << "the stopped display does not come back";
}

TEST_F(CursorShowErrorUITest, OnlyTheGridCursorsReasonsAreShown) {
    Hold("Net");
    tool->verdict = {false, CursorValidityErrorEnum::ThePlaceAlreadyWatered};
    PointAtCell(5, 6);
    Tick(3);
    // Proves the tool was asked, so the missing text is not due to a verdict that was never given.
    EXPECT_GT(tool->validations, 0);
    EXPECT_FALSE(Errors().IsShowing()) << "the free cursor drops its reason";
    Errors().Show(CursorValidityErrorEnum::None);
    EXPECT_FALSE(Errors().IsShowing());
    EXPECT_EQ(Errors().GetErrorText(CursorValidityErrorEnum::None), "");
    EXPECT_EQ(Errors().GetErrorText(CursorValidityErrorEnum::TooFar),
              BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::CursorError_TooFar));
}
