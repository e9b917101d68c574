#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class InputFieldTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        field = GameObject::Create("Name")->AddComponent<InputField>();
        label = GameObject::Create("Shown")->AddComponent<TextLabel>();
        field->SetTextComponent(label);
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
    }
    InputField* field = nullptr;
    TextLabel* label = nullptr;
    std::vector<std::string> changes;
};

}  // namespace

TEST_F(InputFieldTest, ChangingTheTextNotifiesOnceAndShowsIt) {
    field->SetText("Ivan");
    field->SetText("Ivan");
    field->SetTextWithoutNotify("Olga");
    EXPECT_EQ(changes, std::vector<std::string>{"Ivan"});
    EXPECT_EQ(label->text(), "Olga");
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(3);
    field->SetText("Жанна");
    EXPECT_EQ(field->text(), "Жан");
    field->SetText("Ab");
    EXPECT_EQ(field->text(), "Ab");
}

TEST_F(InputFieldTest, EndingTheEditReportsTheText) {
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& v) { ended = v; });
    field->SetText("Vlad");
    field->EndEdit();
    EXPECT_EQ(ended, "Vlad");
}

TEST_F(InputFieldTest, SubmittingTheSelectedFieldEndsItsEdit) {
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& v) { ended = v; });
    field->SetText("Mira");
    EventSystem::current().SetSelectedGameObject(&field->gameObject());
    EventSystem::current().Submit();
    EXPECT_EQ(ended, "Mira");
}

TEST_F(InputFieldTest, EveryInsertedCharacterPassesTheValidationHookAndTheLimit) {
    std::vector<std::pair<int, char32_t>> asked;
    field->onValidateInput = [&](const std::string&, int index, char32_t added) {
        asked.emplace_back(index, added);
        return added == U'|' ? U'\0' : added;
    };
    field->SetCharacterLimit(4);
    field->InsertText("Я|b");
    EXPECT_EQ(field->text(), "Яb") << "the refused character is dropped, the rest kept";
    EXPECT_EQ(asked, (std::vector<std::pair<int, char32_t>>{{0, U'Я'}, {1, U'|'}, {1, U'b'}}));
    field->InsertText("cde");
    EXPECT_EQ(field->text(), "Яbcd") << "the limit stops the paste";
    EXPECT_EQ(changes, (std::vector<std::string>{"Яb", "Яbcd"})) << "one change per insertion";
}

TEST_F(InputFieldTest, AnInsertionThatChangesNothingIsNotReported) {
    field->onValidateInput = [](const std::string&, int, char32_t) { return U'\0'; };
    field->InsertText("abc");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(changes.empty());
}
