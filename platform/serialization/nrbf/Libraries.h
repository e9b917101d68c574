#pragma once

#include <string_view>

namespace engine::nrbf {

// Full library names recorded in the save graph. Reading a file needs the very same names, so
// these never change once a save has been shipped.
inline constexpr std::string_view MSCORLIB =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view GAME_LIBRARY =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view INVENTORY_LIBRARY =
    "InventoryFramework, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace engine::nrbf
