#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/types/Sex.h"

namespace BrindleMark::Customisation {

// Text keys of the names offered for a character, authored as "Data/NameLists/<name>":
// {"maleNames": [...], "femaleNames": [...]}.
class NameList {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/NameLists/";

    std::vector<std::string> maleNames;
    std::vector<std::string> femaleNames;

    // A name in the current language from the sex's list; Any takes the male list when a
    // uniform draw in [0, 1] is above 0.5. Empty when the list is empty.
    std::string GetRandomName(Sex sex) const;

    static std::shared_ptr<const NameList> Load(const std::string& assetName);
    static std::shared_ptr<NameList> FromJson(const std::string& text, const std::string& where);
};

}  // namespace BrindleMark::Customisation
