#include <gtest/gtest.h>

#include <regex>

#include "core/save/GenerateGUID.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class GenerateGUIDTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterTemplate("Saveable", R"({"name": "Saveable", "components": [{"type": "GenerateGUID", "GUID": "1f0c2b9e-5d7a-4c1e-9b3f-0a1b2c3d4e5f"}]})");
    }
};

}  // namespace

TEST_F(GenerateGUIDTest, DrawnIdsAreVersionFourUuidTexts) {
    const std::regex uuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    auto* g = GameObject::Create("o")->AddComponent<GenerateGUID>();
    EXPECT_EQ(g->GUID(), "");
    g->Generate();
    EXPECT_TRUE(std::regex_match(g->GUID(), uuid)) << g->GUID();
    const std::string first = g->GUID();
    g->Generate();
    EXPECT_EQ(g->GUID(), first) << "Generate keeps an existing ID";
    g->ForceGenerate();
    EXPECT_NE(g->GUID(), first);
}

TEST_F(GenerateGUIDTest, CreationRecordsTheAuthoredIdAndAnotherObjectCannotTakeIt) {
    GameObject* o = Instantiate("Saveable");
    auto* authored = o->GetComponent<GenerateGUID>();
    const std::string id = authored->GUID();
    const auto& history = GenerateGUID::guidCollection();
    EXPECT_NE(std::find(history.begin(), history.end(), id), history.end());
    auto* other = GameObject::Create("other")->AddComponent<GenerateGUID>();
    other->SetGUID(id);
    EXPECT_EQ(other->GUID(), "");
}

TEST_F(GenerateGUIDTest, AnObjectRecreatedFromItsRecordGetsItsSavedIdBack) {
    auto* placed = GameObject::Create("placed")->AddComponent<GenerateGUID>();
    placed->ForceGenerate();
    const std::string saved = placed->GUID();
    DestroyImmediate(&placed->gameObject());
    auto* recreated = GameObject::Create("recreated")->AddComponent<GenerateGUID>();
    recreated->ForceGenerate();
    recreated->SetGUID(saved);
    EXPECT_EQ(recreated->GUID(), saved);
}
