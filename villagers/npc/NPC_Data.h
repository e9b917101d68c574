#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

// A villager's identity, named by dialogues, quests, shops and conditions. Stored as the JSON
// resource "Data/Villagers/<name>":
//   {"charName": "Oya", "portrait": "Villagers/oya", "representationalPortrait": "Villagers/oya"}
// charName is the text key of the villager's shown name.
class NPC_Data {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Villagers/";

    std::string charName;
    engine::SpriteRef portrait;
    engine::SpriteRef representationalPortrait;

    // The shown name; empty (logged by the text lookup) when the key is missing.
    std::string GetCharNameLocalized() const;

    static std::shared_ptr<NPC_Data> FromJson(const std::string& text, const std::string& where);
    // Loaded once and shared, so two holders of one villager hold the same identity; null
    // (logged) when missing or broken.
    static std::shared_ptr<NPC_Data> Load(const std::string& name);
};
