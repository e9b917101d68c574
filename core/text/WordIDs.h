#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace BrindleMark {

// The text keys, numbered 0 to 2025. A key's name is the ID of its entry in the translation
// table and its number is that entry's enumID; every key of the shipped table is a member.
// A number without a member (a table from elsewhere) is still looked up by number.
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
