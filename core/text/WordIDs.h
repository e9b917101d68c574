#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace BrindleMark {

// The text keys. A key's name is the ID of its entry in the translation table and its number
// is that entry's enumID. The members are the keys code and content name; the table holds
// the full key set (dialogue lines, item names and descriptions, quest texts among them), and
// a number without a member here is still a valid key.
enum class WordIDs : std::int32_t {
#define HOLLOWMERE_WORD_ID(name, number) name = number,
#include "core/text/WordIDs.inc"
#undef HOLLOWMERE_WORD_ID
};

// The member's name; empty for a number that has no member.
std::string_view WordIDName(WordIDs key);
// The member with that name, exactly or ignoring letter case.
std::optional<WordIDs> WordIDFromMemberName(std::string_view name, bool ignoreCase);
// Every member in declaration order.
const std::vector<WordIDs>& AllWordIDMembers();

}  // namespace BrindleMark
