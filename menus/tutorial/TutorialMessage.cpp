/*
 * Builds tutorial messages from JSON data and passes triggered ones to the messages manager. Load
 * picks the subclass by the "kind" field, then fills in the key, text and sprite shared by all
 * kinds. The result does not listen for its trigger until Init is called. A bad file or unknown
 * kind yields null, while a bad item or text key is logged and the message kept.
 */
#include "menus/tutorial/TutorialMessage.h"

#include <nlohmann/json.hpp>

#include "core/text/TextCatalogManager.h"
#include "menus/tutorial/BuildTutorialMessage.h"
#include "menus/tutorial/HarvestTutorialMessage.h"
#include "menus/tutorial/TutorialMessagesManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"

namespace BrindleMark::Tutorial {

void TutorialMessage::Show() {
    if (TutorialMessagesManager* manager = TutorialMessagesManager::Instance())
        manager->Show(*this);
    else
        engine::Log::Error("Tutorial \"" + uniqueKeyTutorial + "\": no messages manager; it is not shown");
}

std::unique_ptr<TutorialMessage> TutorialMessage::Load(const std::string& name) {
    const std::string path = "Data/Tutorials/" + name;
    const std::optional<std::string> text = engine::Content::LoadText(path);
    if (!text) {
        engine::Log::Error("TutorialMessage: no tutorial \"" + name + "\" under Data/Tutorials/");
        return nullptr;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so falls into the same branch as valid JSON of another type.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("Tutorial '" + path + "' is not a JSON object; it is left out");
        return nullptr;
    }
    const std::string kind = doc.value("kind", std::string());
    std::unique_ptr<TutorialMessage> message;
    if (kind == "HarvestTutorialMessage") {
        message = std::make_unique<HarvestTutorialMessage>();
    } else if (kind == "BuildTutorialMessage") {
        auto build = std::make_unique<BuildTutorialMessage>();
        const std::string item = doc.value("itemDefinition", std::string());
        // An unknown item leaves the definition null, which BuildTutorialMessage never matches.
        build->itemDefinition = engine::InvRegistry::GetItemDefinition(item);
        if (!build->itemDefinition)
            engine::Log::Error("Tutorial '" + path + "': no item \"" + item + "\"; it never shows");
        message = std::move(build);
    } else {
        engine::Log::Error("Tutorial '" + path + "': unknown kind \"" + kind + "\"; it is left out");
        return nullptr;
    }
    // The file name stands in for a missing key: "firstCrop" without one is remembered as
    // "firstCrop". Two messages with the same key count as one, so showing either marks both as
    // shown.
    message->uniqueKeyTutorial = doc.value("uniqueKeyTutorial", name);
    const std::string textKey = doc.value("tutorialTextKey", std::string());
    if (const auto key = TextCatalog::Manager::ToWordID(textKey))
        message->tutorialTextKey = *key;
    else
        engine::Log::Error("Tutorial '" + path + "': no text key \"" + textKey + "\"; its text is empty");
    message->sprite = doc.value("sprite", std::string());
    return message;
}

}  // namespace BrindleMark::Tutorial
