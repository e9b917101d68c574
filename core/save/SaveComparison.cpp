/*
 * Finds the first place where two saves part and describes it in text. FirstDifference walks
 * records, then scenes, then each scene's maps and money, and the keyed levels check in the same
 * sequence: entries missing or different in the second, entries only in the second, then order
 * alone. A result from a lower level is passed up at once, so an empty optional means that the
 * whole level matched. CompareFiles tries this on parsed files and falls back to byte offsets.
 */
#include "core/save/SaveComparison.h"

#include <algorithm>
#include <vector>

#include "core/save/SaveFileFormat.h"
#include "platform/engine/Concat.h"

namespace {

// Long records (a whole inventory's text) are cut around the first difference.
constexpr size_t kShownCharacters = 80;

// Shows up to 80 characters, starting 40 before from where there are that many, with dots on each
// cut side. For 200 characters and from 100, start is 60 and characters 60 to 139 appear between
// dots; from 30 starts at 0. from may be the text's size, since start then still lies within it.
std::string Quote(const std::string& text, size_t from) {
    const size_t start = from > kShownCharacters / 2 ? from - kShownCharacters / 2 : 0;
    std::string shown = text.substr(start, kShownCharacters);
    return engine::Concat(start > 0 ? "..." : "", "\"", shown, "\"",
                          start + kShownCharacters < text.size() ? "..." : "");
}

// When one text is the beginning of the other, this gives the shorter length: "ab" against "abc"
// gives 2.
size_t FirstDifferingCharacter(const std::string& a, const std::string& b) {
    const auto [ai, bi] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<size_t>(ai - a.begin());
}

std::string ValueText(const std::string& value) {
    return value;
}
std::string ValueText(bool value) {
    return value ? "True" : "False";
}
std::string ValueText(int32_t value) {
    return std::to_string(value);
}
// 1, 2 and 3 become "[1 2 3]" and an empty list "[]".
std::string ValueText(const std::vector<int32_t>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) text += engine::Concat(i ? " " : "", values[i]);
    return text + "]";
}

template <class Map>
std::vector<std::string> Keys(const Map& map) {
    // Copies the keys in the order ForEach visits them, which lets callers compare order as well
    // as content.
    std::vector<std::string> keys;
    map.ForEach([&](const std::string& key, const auto&) { keys.push_back(key); });
    return keys;
}

// The first entry of one map that differs, in the first map's order; a map absent on one side
// counts as empty.
template <class Map>
std::optional<std::string> CompareMaps(const std::string& where, const char* mapName, const std::optional<Map>& a,
                                       const std::optional<Map>& b) {
    const Map empty;
    const Map& first = a ? *a : empty;
    const Map& second = b ? *b : empty;
    for (const std::string& key : Keys(first)) {
        const auto* theirs = second.Find(key);
        const std::string mine = ValueText(*first.Find(key));
        if (!theirs)
            return engine::Concat(where, " ", mapName, " \"", key, "\": only in the first save (", Quote(mine, 0), ")");
        const std::string other = ValueText(*theirs);
        // Values are compared as text, so one path serves every value type and the offset refers
        // to that text.
        if (mine != other) {
            const size_t at = FirstDifferingCharacter(mine, other);
            return engine::Concat(where, " ", mapName, " \"", key, "\": ", Quote(mine, at), " against ",
                                  Quote(other, at), " (from character ", at, ")");
        }
    }
    for (const std::string& key : Keys(second))
        if (!first.ContainsKey(key))
            return engine::Concat(where, " ", mapName, " \"", key, "\": only in the second save (",
                                  Quote(ValueText(*second.Find(key)), 0), ")");
    // Keys and values all match by now, so unequal key lists can differ in order alone.
    if (Keys(first) != Keys(second)) return engine::Concat(where, " ", mapName, ": the same entries in another order");
    return std::nullopt;
}

std::optional<std::string> CompareScenes(const std::string& where, const SceneSave& a, const SceneSave& b) {
    if (auto d = CompareMaps(where, "stringDictionary", a.stringDictionary, b.stringDictionary)) return d;
    if (auto d = CompareMaps(where, "boolDictionary", a.boolDictionary, b.boolDictionary)) return d;
    if (auto d = CompareMaps(where, "intDictionary", a.intDictionary, b.intDictionary)) return d;
    if (auto d = CompareMaps(where, "intArrayDictionary", a.intArrayDictionary, b.intArrayDictionary)) return d;
    const auto& mine = a.currencyOwnerSaveData.CurrencyAmounts;
    const auto& theirs = b.currencyOwnerSaveData.CurrencyAmounts;
    // Entries are matched by position, on ID and Amount.
    auto same = [](const engine::InvIdAmountRecord& x, const engine::InvIdAmountRecord& y) {
        return x.ID == y.ID && x.Amount == y.Amount;
    };
    // The has_value test comes first, so theirs is dereferenced only when both lists are present.
    if (mine.has_value() != theirs.has_value() ||
        (mine && !std::equal(mine->begin(), mine->end(), theirs->begin(), theirs->end(), same)))
        return where + " currencyOwnerSaveData: other amounts";
    return std::nullopt;
}

std::optional<std::string> CompareRecords(const std::string& id, const GameObjectSave* a, const GameObjectSave* b) {
    const std::string where = "record " + id;
    if (!a || !b) {
        // With at least one side null, equal pointers mean that both are null.
        if (a == b) return std::nullopt;
        return where + (a ? ": null in the second save only" : ": null in the first save only");
    }
    for (const std::string& scene : Keys(a->sceneData)) {
        const SceneSave* theirs = b->sceneData.Find(scene);
        if (!theirs) return engine::Concat(where, " scene ", scene, ": only in the first save");
        // The key came from this same map, so the first Find cannot come back null.
        if (auto d = CompareScenes(engine::Concat(where, " scene ", scene), *a->sceneData.Find(scene), *theirs))
            return d;
    }
    for (const std::string& scene : Keys(b->sceneData))
        if (!a->sceneData.ContainsKey(scene))
            return engine::Concat(where, " scene ", scene, ": only in the second save");
    if (Keys(a->sceneData) != Keys(b->sceneData)) return where + ": the same scenes in another order";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveComparison::FirstDifference(const GameSave& first, const GameSave& second) {
    // Kept for the order check at the end, which needs the same list again.
    const std::vector<std::string> ids = Keys(first.gameObjectData);
    for (const std::string& id : ids) {
        const auto* theirs = second.gameObjectData.Find(id);
        if (!theirs) return "record " + id + ": only in the first save";
        if (auto d = CompareRecords(id, first.gameObjectData.Find(id)->get(), theirs->get())) return d;
    }
    for (const std::string& id : Keys(second.gameObjectData))
        if (!first.gameObjectData.ContainsKey(id)) return "record " + id + ": only in the second save";
    if (ids != Keys(second.gameObjectData)) return std::string("the same records in another order");
    return std::nullopt;
}

std::optional<std::string> SaveComparison::CompareFiles(std::span<const uint8_t> first,
                                                        std::span<const uint8_t> second) {
    if (std::equal(first.begin(), first.end(), second.begin(), second.end())) return std::nullopt;
    const auto a = SaveFileFormat::Read(first);
    const auto b = SaveFileFormat::Read(second);
    if (a && b)
        if (auto d = FirstDifference(**a, **b)) return d;
    // If one file is the beginning of the other, the offset is the shorter size: 100 bytes against
    // 120 reports byte 100.
    const auto [at, _] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    const std::string why = !a   ? "the first save cannot be read"
                            : !b ? "the second save cannot be read"
                                 : "the records are equal";
    return engine::Concat("byte ", at - first.begin(), " differs (", why, "; ", first.size(), " against ",
                          second.size(), " bytes)");
}
