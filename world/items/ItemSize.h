#pragma once

#include <cstdint>
#include <string_view>

// The value of the item attribute "ItemSize": which template a stone or ore lies in.
enum class ItemSize : int32_t { Small = 0, Middle = 1, Big = 2 };

// Lets the item database name the size ("Middle") instead of its number.
bool InvParseEnum(std::string_view text, ItemSize& out);
