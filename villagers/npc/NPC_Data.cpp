/*
 * Reads villager identities from JSON and shares them by name. Load goes through one cache, which
 * calls FromJson with the text and path of the resource. The display name is looked up on each
 * call, so only its key is stored.
 */
#include "villagers/npc/NPC_Data.h"

#include <nlohmann/json.hpp>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"

namespace {

engine::NamedAssets<NPC_Data>& Cache() {
    // Created on first use and kept for the rest of the run.
    static engine::NamedAssets<NPC_Data> cache(NPC_Data::RESOURCE_FOLDER, "NPC_Data: no villager");
    return cache;
}

}  // namespace

std::string NPC_Data::GetCharNameLocalized() const {
    return BrindleMark::TextCatalog::Manager::GetText(charName);
}

std::shared_ptr<NPC_Data> NPC_Data::FromJson(const std::string& text, const std::string& where) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // check below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a villager must be a JSON object");
        return nullptr;
    }
    const engine::ConfigNode root(&document, nullptr, where);
    auto data = std::make_shared<NPC_Data>();
    data->charName = root.String("charName");
    if (data->charName.empty()) {
        engine::Log::Error(where + ": a villager needs a \"charName\"");
        return nullptr;
    }
    // Portraits are not checked here; only charName is required.
    data->portrait = engine::Sprites::Find(root.String("portrait"));
    data->representationalPortrait = engine::Sprites::Find(root.String("representationalPortrait"));
    return data;
}

std::shared_ptr<NPC_Data> NPC_Data::Load(const std::string& name) {
    return Cache().Load(name, [](const std::string& text, const std::string& path) { return FromJson(text, path); });
}
