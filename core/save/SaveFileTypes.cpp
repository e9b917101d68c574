#include "core/save/SaveFileTypes.h"

#include <utility>
#include <vector>

namespace savefile {

using engine::nrbf::AcceptOnly;
using engine::nrbf::STRING_COMPARER_CLASS;
using engine::nrbf::StringKeyValuePairClassName;

ClassFilter SaveTypes::Whitelist() const {
    std::vector<std::pair<std::string, std::string>> classes = {
        {std::string(GAME_SAVE), std::string(GAME_LIBRARY)},
        {std::string(GAME_OBJECT_SAVE), std::string(GAME_LIBRARY)},
        {std::string(SCENE_SAVE), std::string(GAME_LIBRARY)},
        {std::string(MONEY), std::string(GAME_LIBRARY)},
        {std::string(ID_AMOUNT), std::string(INVENTORY_LIBRARY)},
    };
    std::vector<std::string> systemClasses = {std::string(STRING_COMPARER_CLASS)};
    for (const TypeSpec* value : {&boolean, &text, &int32, &intArray, &gameObject, &scene}) {
        systemClasses.push_back(StringDictionaryClassName(*value));
        systemClasses.push_back(StringKeyValuePairClassName(*value));
    }
    for (const std::string& name : systemClasses) {
        classes.emplace_back(name, "");
        classes.emplace_back(name, std::string(MSCORLIB));
    }
    return AcceptOnly(std::move(classes));
}

const SaveTypes& Types() {
    static const SaveTypes types;
    return types;
}

}  // namespace savefile
