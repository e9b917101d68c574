#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/serialization/nrbf/Value.h"

namespace engine::nrbf {

// Walks every instance and array reachable from the roots without recursion. Returns an empty
// text when the graph has no reference cycle and no chain of more than maxDepth nested objects,
// otherwise what is wrong. Both limits also keep the graph's destruction shallow.
std::string CheckGraph(const std::vector<Value>& roots, size_t maxDepth);

}  // namespace engine::nrbf
