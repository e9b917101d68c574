#include <gtest/gtest.h>

#include "core/utils/InformationNote.h"
#include "support/EngineFixture.h"

using BrindleMark::Utils::InformationNote;

namespace {

class InformationNoteTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(InformationNoteTest, ANoteSwitchesItselfOffWhenCreatedAndKeepsItsTexts) {
    auto* note = engine::GameObject::Create("Note")->AddComponent<InformationNote>();
    EXPECT_FALSE(note->enabled());
    EXPECT_TRUE(note->isReady);
    EXPECT_EQ(note->TextInfo, "Type your message here and press enter to send");
    EXPECT_EQ(note->spaceMessage, "");
    note->SwitchToggle();
    EXPECT_FALSE(note->isReady);
}
