#include "platform/serialization/json/JsonRecord.h"

#include <vector>

namespace engine::json::detail {
namespace {

std::string RenderPath(const PathNode* at) {
    std::vector<const PathNode*> chain;
    for (const PathNode* node = at; node != nullptr; node = node->parent) chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const PathNode& node = **it;
        if (node.isIndex) {
            path += '[' + std::to_string(node.index) + ']';
        } else {
            if (!path.empty()) path += '.';
            path += node.name;
        }
    }
    return path;
}

}  // namespace

void ReadContext::Fail(const PathNode* at, std::string_view problem) {
    if (failed_) return;
    failed_ = true;
    error_ = at == nullptr ? std::string(problem) : "field '" + RenderPath(at) + "': " + std::string(problem);
}

}  // namespace engine::json::detail
