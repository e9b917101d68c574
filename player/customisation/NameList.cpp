/*
 * Reads name lists from JSON and draws random names from them as display text. Load hands FromJson
 * to one shared cache as its parser, and GetRandomName later picks a text key from the male or
 * female list and has the text catalog turn it into a name.
 */
#include "player/customisation/NameList.h"

#include <nlohmann/json.hpp>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "platform/engine/Random.h"

namespace BrindleMark::Customisation {

namespace {
// Built on the first call, so the cache does not depend on the order in which globals are
// constructed.
engine::NamedAssets<const NameList>& Cache() {
    static engine::NamedAssets<const NameList> cache(NameList::RESOURCE_FOLDER, "NameList: no name list");
    return cache;
}
}  // namespace

std::string NameList::GetRandomName(Sex sex) const {
    // Any makes one draw, and exactly 0.5 goes to the female list. The choice is final: an empty
    // list is not replaced by the other one.
    const bool male = sex == Sex::Male || (sex == Sex::Any && engine::Random::value() > 0.5f);
    const std::vector<std::string>& names = male ? maleNames : femaleNames;
    if (names.empty()) {
        engine::Log::Error(std::string("NameList: no ") + (male ? "male" : "female") + " names to choose from");
        return {};
    }
    const int index = engine::Random::Range(0, static_cast<int>(names.size()));
    return TextCatalog::Manager::GetText(names[static_cast<size_t>(index)]);
}

std::shared_ptr<NameList> NameList::FromJson(const std::string& text, const std::string& where) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object
    // either, so the check below covers both broken JSON and a wrong root type.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a name list must be a JSON object");
        return nullptr;
    }
    // The node points at the local document, so both lists are read out before the function
    // returns.
    const engine::ConfigNode node(&document, nullptr, where);
    auto list = std::make_shared<NameList>();
    list->maleNames = node.StringList("maleNames");
    list->femaleNames = node.StringList("femaleNames");
    return list;
}

std::shared_ptr<const NameList> NameList::Load(const std::string& assetName) {
    return Cache().Load(assetName,
                        [](const std::string& text, const std::string& path) { return FromJson(text, path); });
}

}  // namespace BrindleMark::Customisation
