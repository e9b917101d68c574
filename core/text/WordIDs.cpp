#include "core/text/WordIDs.h"

#include <string>
#include <unordered_map>

#include "platform/translation/CaseFolding.h"

namespace BrindleMark {
namespace {

struct Member {
    std::string_view name;
    WordIDs key;
};

constexpr Member kMembers[] = {
#define HOLLOWMERE_WORD_ID(name, number) {#name, WordIDs::name},
#include "core/text/WordIDs.inc"
#undef HOLLOWMERE_WORD_ID
};

struct Index {
    std::unordered_map<std::int32_t, std::string_view> names;
    std::unordered_map<std::string_view, WordIDs> exact;
    std::unordered_map<std::string, WordIDs> folded;
    std::vector<WordIDs> all;

    Index() {
        for (const Member& m : kMembers) {
            names.emplace(static_cast<std::int32_t>(m.key), m.name);
            exact.emplace(m.name, m.key);
            folded.emplace(engine::FoldCase(m.name), m.key);
            all.push_back(m.key);
        }
    }
};

const Index& Members() {
    static const Index index;
    return index;
}

}  // namespace

std::string_view WordIDName(WordIDs key) {
    const auto& names = Members().names;
    const auto it = names.find(static_cast<std::int32_t>(key));
    return it == names.end() ? std::string_view() : it->second;
}

std::optional<WordIDs> WordIDFromMemberName(std::string_view name, bool ignoreCase) {
    const Index& index = Members();
    if (ignoreCase) {
        const auto it = index.folded.find(engine::FoldCase(name));
        return it == index.folded.end() ? std::nullopt : std::optional<WordIDs>(it->second);
    }
    const auto it = index.exact.find(name);
    return it == index.exact.end() ? std::nullopt : std::optional<WordIDs>(it->second);
}

const std::vector<WordIDs>& AllWordIDMembers() {
    return Members().all;
}

}  // namespace BrindleMark
