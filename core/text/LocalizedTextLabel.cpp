#include "core/text/LocalizedTextLabel.h"

#include <nlohmann/json.hpp>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::TextCatalog {

void LocalizedTextLabel::Configure(const engine::ConfigNode& fields) {
    fields.Reference("label", label_);
    const nlohmann::json& raw = fields.Raw();
    const auto it = raw.is_object() ? raw.find("wordID") : raw.end();
    if (it == raw.end()) return;
    if (it->is_number_integer()) {
        wordID_ = static_cast<WordIDs>(it->get<int>());
    } else if (it->is_string()) {
        if (auto key = WordIDFromMemberName(it->get<std::string>(), true))
            wordID_ = *key;
        else
            engine::Log::Error("LocalizedTextLabel on " + gameObject().name() + ": '" + it->get<std::string>() +
                               "' is no text key");
    } else {
        engine::Log::Error("LocalizedTextLabel on " + gameObject().name() + ": wordID should be a key number or name");
    }
}

void LocalizedTextLabel::Awake() {
    if (!label_) label_ = GetComponent<engine::ui::TextLabel>();
}

void LocalizedTextLabel::OnEnable() {
    Refresh();
}

void LocalizedTextLabel::SetWordID(WordIDs key) {
    wordID_ = key;
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedTextLabel::Refresh() {
    if (engine::ui::TextLabel* target = label_.get()) target->SetText(Manager::GetText(wordID_));
}

HOLLOWMERE_REGISTER_COMPONENT(LocalizedTextLabel)

}  // namespace BrindleMark::TextCatalog
