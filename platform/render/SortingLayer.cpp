#include "platform/render/SortingLayer.h"

#include <cstdint>

namespace engine {

namespace {

int StableId(std::string_view name) {
    if (name == "Default") return 0;
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash == 0 ? 1u : hash);
}

std::vector<SortingLayer> MakeLayers() {
    const char* names[] = {"Default",   "Ground 1",  "Ground 2", "Ground 3", "Ground Decoration 1",
                           "Instances", "Foreground"};
    std::vector<SortingLayer> out;
    for (const char* n : names) out.push_back({StableId(n), n, static_cast<int>(out.size())});
    return out;
}

const SortingLayer* ById(int id) {
    for (const SortingLayer& l : SortingLayer::layers())
        if (l.id == id) return &l;
    return nullptr;
}

}  // namespace

const std::vector<SortingLayer>& SortingLayer::layers() {
    static const std::vector<SortingLayer> all = MakeLayers();
    return all;
}

int SortingLayer::NameToID(std::string_view name) {
    for (const SortingLayer& l : layers())
        if (l.name == name) return l.id;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    const SortingLayer* l = ById(id);
    return l ? l->name : std::string();
}

bool SortingLayer::IsValid(int id) {
    return ById(id) != nullptr;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const SortingLayer* l = ById(id);
    return l ? l->value : 0;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    return GetLayerValueFromID(NameToID(name));
}

}  // namespace engine
