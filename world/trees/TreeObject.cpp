#include "world/trees/TreeObject.h"

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/trees/FruitTreeInteractable.h"
#include "world/trees/TreeFruitBuildableItem.h"

namespace {

void Put(const engine::Ref<engine::SpriteRenderer>& renderer, const engine::SpriteRef& sprite) {
    if (renderer) renderer->SetSprite(sprite);
}

}  // namespace

void TreeObject::Configure(const engine::ConfigNode& fields) {
    fields.Reference("crown", crown);
    fields.Reference("cut", cut);
    fields.Reference("trunkTop", trunkTop);
    fields.Reference("trunkBase", trunkBase);
    fields.Reference("ground", ground);
    fields.ReferenceList("fruitPositions", fruitPositions);
    fields.Reference("fruitTreeInteractable", fruitTreeInteractable);
}

void TreeObject::ChangeSpritesForSeason(const TreeInfo::TreeSeason& season) {
    Put(crown, season.crown);
    Put(cut, season.cut);
    Put(trunkTop, season.trunkTop);
    Put(trunkBase, season.trunkBase);
    Put(ground, season.ground);
}

void TreeObject::Chopped(bool chopped) {
    if (!chopped) return;
    for (auto* collider : gameObject().GetComponents<engine::Collider2D>()) collider->SetEnabled(false);
}

engine::Vector3 TreeObject::GetCrownPosition() const {
    return crown ? crown->bounds().center : engine::Vector3{};
}

engine::BoxCollider2D* TreeObject::GetTrunkBaseCollider() const {
    return trunkBase ? trunkBase->GetComponent<engine::BoxCollider2D>() : nullptr;
}

void TreeObject::SetFruits(TreeFruitBuildableItem* controller, const std::string& fruitTemplate, int count) {
    if (count > 0 && fruitTreeInteractable) {
        fruitTreeController = controller;
        fruitTreeInteractable->SetEnabled(true);
        fruitTreeInteractable->Init(this);
    } else if (fruitTreeInteractable) {
        fruitTreeInteractable->SetEnabled(false);
    }
    ClearFruits();
    if (count <= 0) return;
    if (fruitPositions.size() < static_cast<size_t>(count)) {
        engine::Log::Error("Need more fruit positions on " + gameObject().name() + " TreeObject");
        count = static_cast<int>(fruitPositions.size());
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* at = fruitPositions[static_cast<size_t>(i)].get();
        if (!at) continue;
        if (engine::GameObject* fruit = engine::Instantiate(fruitTemplate, at->transform().position(), at))
            instantiatedFruits.emplace_back(fruit);
    }
}

void TreeObject::ClearFruits() {
    for (auto& fruit : instantiatedFruits) {
        if (!fruit) continue;
        fruit->SetActive(false);
        engine::Destroy(fruit.get());
    }
    instantiatedFruits.clear();
}

void TreeObject::PlayerClickedOnFruits(const engine::Vector3& spawnPosition) {
    if (fruitTreeController) fruitTreeController->SpawnFruitsWhenTreeIsNotChopped(spawnPosition);
}

void TreeObject::DisableFruitInteractable() {
    if (fruitTreeInteractable) fruitTreeInteractable->SetEnabled(false);
}

HOLLOWMERE_REGISTER_COMPONENT(TreeObject)
