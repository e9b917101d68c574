// Every usable object the shipped scenes and templates place answers the pointer: a ray at the
// middle of its drawing finds it, through a trigger on the interactable layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/Layers.h"
#include "platform/engine/Content.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/cursor/GeneralCursor.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "world/interactables/ItemInteractable.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives the bare names that LoadSceneAsync and Instantiate take. Directory order is unspecified,
// so sorting keeps the order of the runs the same everywhere. The document named "build" is left
// out in whichever folder it lies.
std::vector<std::string> DocumentNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(testsupport::ContentDir()) / folder))
        if (entry.path().extension() == ".json" && entry.path().stem() != "build")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The middle of what the player sees of the object: its shown sprites, else its position.
Vector2 DrawingCentre(const ItemInteractable& interactable) {
    // Both are set by the first sprite that counts, so testing lo alone is enough later on.
    std::optional<Vector3> lo, hi;
    for (const SpriteRenderer* sprite : interactable.gameObject().GetComponentsInChildren<SpriteRenderer>()) {
        const Bounds bounds = sprite->bounds();
        // A sprite without width or height draws nothing, and counting it would pull the centre
        // towards an empty spot.
        if (bounds.size().x <= 0 || bounds.size().y <= 0) continue;
        // Widens the box to hold each further sprite: spans of 0 to 2 and 1 to 5 in x become 0 to
        // 5, with the middle at 2.5.
        lo = lo ? Vector3{std::min(lo->x, bounds.min().x), std::min(lo->y, bounds.min().y), 0} : bounds.min();
        hi = hi ? Vector3{std::max(hi->x, bounds.max().x), std::max(hi->y, bounds.max().y), 0} : bounds.max();
    }
    const Vector3 at = lo ? (*lo + *hi) * 0.5f : interactable.transform().position();
    return {at.x, at.y};
}

void ExpectEveryInteractableAnswersThePointer(const std::string& where) {
    // Done before the first query, so that the colliders are asked about where the objects stand
    // now.
    Physics2D::SyncTransforms();
    const auto interactables = FindObjectsOfType<ItemInteractable>();
    for (const ItemInteractable* interactable : interactables) {
        const Vector2 centre = DrawingCentre(*interactable);
        // Compares the object itself, not just that something answered, so an interactable hidden
        // behind a neighbour's collider fails too.
        EXPECT_EQ(BrindleMark::UI::GeneralCursor::GetInteractableAtWorldPoint(centre), interactable)
            << where << ": " << interactable->gameObject().name() << " at (" << centre.x << ", " << centre.y << ")";
    }
    // Goes over every collider found, not only those of interactables: a solid one on this layer
    // would stand in the player's way.
    for (const Collider2D* collider : FindObjectsOfType<Collider2D>()) {
        if (collider->gameObject().layer() != BrindleMark::Layers::Interactable) continue;
        EXPECT_TRUE(collider->isTrigger()) << where << ": " << collider->gameObject().name() << " would block";
    }
}

class PointerTargetsContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
    }
    // Clears one document's objects before the next is placed, so leftovers cannot answer for it.
    // The content root is set again after the reset.
    void Restart() {
        Engine::Reset();
        Content::SetRoot(testsupport::ContentDir());
    }
};

}  // namespace

TEST_F(PointerTargetsContentTest, EveryUsableObjectOfATemplateAnswersThePointerAtItsDrawing) {
    for (const std::string& name : DocumentNames("templates")) {
        SceneManager::SetActiveScene(SceneManager::CreateScene("Templates"));
        // Placed away from the origin, so a collider that did not follow its object would be
        // missed by the query.
        ASSERT_NE(Instantiate(name, Vector3{10, 10, 0}), nullptr) << name;
        Tick();
        ExpectEveryInteractableAnswersThePointer("template " + name);
        Restart();
    }
}

TEST_F(PointerTargetsContentTest, EveryUsableObjectOfAShippedSceneAnswersThePointerAtItsDrawing) {
    for (const std::string& scene : DocumentNames("scenes")) {
        // An assertion that fails here ends the whole loop, so later scenes go unchecked until
        // this one loads.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync(scene))) << scene;
        Tick();
        ExpectEveryInteractableAnswersThePointer("scene " + scene);
        Restart();
    }
}
