#pragma once

#include <cstdint>

// The character's chosen sex (Any: not chosen yet) and an animal's (Male or Female). The
// numbers are saved.
enum class Sex : int32_t { Male = 0, Female = 1, Any = 2 };
