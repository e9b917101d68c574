#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, drawn in list order (a higher value draws on top). Ids are
// stable names' hashes, so content can refer to a layer by name or id; "Default" has id 0.
struct SortingLayer {
    int id = 0;
    std::string name;
    int value = 0;

    static const std::vector<SortingLayer>& layers();
    // 0 ("Default") for a name that is no layer.
    static int NameToID(std::string_view name);
    // Empty for an id that is no layer.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace engine
