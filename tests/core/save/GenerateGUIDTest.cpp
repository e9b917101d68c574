/*
 * Tests the ID component of saved objects: the form of a drawn ID, the refusal of an ID that a
 * live object holds, its release once the holder is destroyed, and the repeatable draws under a
 * pinned run seed. The fixture registers one template with a fixed ID, which stands for an
 * authored object; other holders come from GameObject::Create and get their IDs by Generate,
 * ForceGenerate or SetGUID. A refused SetGUID shows as a GUID that stays empty.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "core/save/GenerateGUID.h"
#include "platform/engine/RunSeed.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// 8-4-4-4-12 lowercase hex digits, version 4, RFC 4122 variant.
bool IsVersion4UuidText(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        // Groups of 8, 4, 4 and 4 digits put the dashes at indexes 8, 13, 18 and 23; a missing
        // dash and a dash elsewhere both fail the next check.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash != (s[i] == '-')) return false;
        if (!dash && !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        // isxdigit also takes A to F, so upper case has to be ruled out separately.
        if (!dash && std::isupper(static_cast<unsigned char>(s[i]))) return false;
    }
    // Index 14 opens the third group and holds the version. Index 19 opens the fourth, where the
    // variant fixes the top two bits as 10, leaving 8, 9, a or b.
    return s[14] == '4' && std::string("89ab").find(s[19]) != std::string::npos;
}

class GenerateGUIDTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterTemplate(
            "Saveable",
            R"({"name": "Saveable", "components": [{"type": "GenerateGUID", "GUID": "1f0c2b9e-5d7a-4c1e-9b3f-0a1b2c3d4e5f"}]})");
    }
};

}  // namespace

TEST_F(GenerateGUIDTest, DrawnIdsAreVersionFourUuidTexts) {
    auto* g = GameObject::Create("o")->AddComponent<GenerateGUID>();
    EXPECT_EQ(g->GUID(), "");
    g->Generate();
    EXPECT_TRUE(IsVersion4UuidText(g->GUID())) << g->GUID();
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
    // The first holder must be gone before its ID is set again, or SetGUID would be refused.
    DestroyImmediate(&placed->gameObject());
    auto* recreated = GameObject::Create("recreated")->AddComponent<GenerateGUID>();
    // The new object already has an ID of its own here, so SetGUID must replace one, not just fill
    // an empty field.
    recreated->ForceGenerate();
    recreated->SetGUID(saved);
    EXPECT_EQ(recreated->GUID(), saved);
}

// A scene restore destroys the authored object (at the end of the frame) and re-creates it
// from its record in the same frame; the copy must get the ID, and a live holder still blocks it.
TEST_F(GenerateGUIDTest, AnIdHeldOnlyByAnObjectBeingDestroyedCanBeTakenAtOnce) {
    GameObject* authored = Instantiate("Saveable");
    GameObject* child = GameObject::Create("child");
    child->SetParent(authored);
    auto* childId = child->AddComponent<GenerateGUID>();
    childId->ForceGenerate();
    const std::string rootId = authored->GetComponent<GenerateGUID>()->GUID();
    const std::string nestedId = childId->GUID();

    auto* blocked = GameObject::Create("blocked")->AddComponent<GenerateGUID>();
    blocked->SetGUID(rootId);
    EXPECT_EQ(blocked->GUID(), "") << "a live holder keeps its ID";

    Destroy(authored);
    for (const std::string& id : {rootId, nestedId}) {
        auto* copy = GameObject::Create("copy")->AddComponent<GenerateGUID>();
        copy->SetGUID(id);
        EXPECT_EQ(copy->GUID(), id) << "the holder (or its parent) is being destroyed";
    }
}

TEST_F(GenerateGUIDTest, OnePinnedRunSeedDrawsTheSameIdsAgainAndAnotherSeedOthers) {
    auto draw = [](uint64_t seed) {
        // Setting the override starts the draws over, so a second draw(55) gives the same three
        // IDs although others were drawn before it.
        RunSeed::SetOverride(seed);
        std::vector<std::string> ids;
        for (int i = 0; i < 3; ++i) ids.push_back(GenerateGUID::NewUuidText());
        return ids;
    };
    const std::vector<std::string> first = draw(55);
    EXPECT_EQ(draw(55), first);
    EXPECT_NE(draw(56), first);
    EXPECT_TRUE(IsVersion4UuidText(first[0])) << first[0];
    // Unpinned again, the IDs come from the system's entropy.
    RunSeed::ClearOverride();
    EXPECT_NE(GenerateGUID::NewUuidText(), first[0]);
}
