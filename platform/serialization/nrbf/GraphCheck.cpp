#include "platform/serialization/nrbf/GraphCheck.h"

#include <algorithm>
#include <unordered_map>

namespace engine::nrbf {
namespace {

const void* NodeKey(const Value& v) {
    if (const ClassInstance* instance = v.AsInstance()) return instance;
    if (const ArrayValue* array = v.AsArray()) return array;
    return nullptr;
}

const std::vector<Value>& Children(const Value& v) {
    if (const ClassInstance* instance = v.AsInstance()) return instance->values;
    return v.AsArray()->elements;
}

std::string Describe(const Value& v) {
    if (const ClassInstance* instance = v.AsInstance()) return "class '" + instance->ClassName() + "'";
    return "an array";
}

struct Mark {
    bool done = false;
    size_t height = 0;  // longest chain of nested objects starting here, this one included
};

struct Frame {
    const void* key;
    const std::vector<Value>* children;
    size_t next;
    size_t height;
};

}  // namespace

std::string CheckGraph(const std::vector<Value>& roots, size_t maxDepth) {
    const std::string tooDeep = "the object graph is nested deeper than " + std::to_string(maxDepth) + " levels";
    std::unordered_map<const void*, Mark> marks;
    marks.reserve(roots.size());
    std::vector<Frame> stack;
    for (const Value& root : roots) {
        const void* rootKey = NodeKey(root);
        if (!rootKey || marks.count(rootKey)) continue;
        if (maxDepth == 0) return tooDeep;
        marks[rootKey] = {};
        stack.push_back({rootKey, &Children(root), 0, 1});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.children->size()) {
                const size_t height = top.height;
                marks[top.key] = {true, height};
                stack.pop_back();
                if (!stack.empty()) stack.back().height = std::max(stack.back().height, height + 1);
                continue;
            }
            const Value& child = (*top.children)[top.next++];
            const void* childKey = NodeKey(child);
            if (!childKey) continue;
            const auto found = marks.find(childKey);
            if (found != marks.end()) {
                if (!found->second.done) return "the object graph has a reference cycle through " + Describe(child);
                if (stack.size() + found->second.height > maxDepth) return tooDeep;
                top.height = std::max(top.height, found->second.height + 1);
                continue;
            }
            if (stack.size() >= maxDepth) return tooDeep;
            marks[childKey] = {};
            stack.push_back({childKey, &Children(child), 0, 1});
        }
    }
    return {};
}

}  // namespace engine::nrbf
