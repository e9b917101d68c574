/*
 * Answers ancestry, membership and attribute questions over a graph in which a category may have
 * several parents. Upward queries share one walk that stops at the first match, while the downward
 * list follows child links. AddParent writes both directions together, and the two kinds of query
 * agree only while that holds.
 */
#include "platform/inventory/InvItemCategory.h"

#include <algorithm>
#include <deque>

#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"

namespace engine {

namespace {

// Depth-first over parents; the visited list guards against a cycle slipping through.
template <class F>
bool AnyAncestor(const InvItemCategory& start, F&& test) {
    std::vector<const InvItemCategory*> visited;
    // Reversed because the back is taken first: with parents A and B, the walk visits A, then A's
    // ancestors, then B. Attribute lookup depends on this order when several ancestors define the
    // same name.
    std::vector<const InvItemCategory*> pending(start.Parents().rbegin(), start.Parents().rend());
    while (!pending.empty()) {
        const InvItemCategory* c = pending.back();
        pending.pop_back();
        // An ancestor reached by two paths is tested once.
        if (std::find(visited.begin(), visited.end(), c) != visited.end()) continue;
        visited.push_back(c);
        if (test(*c)) return true;
        pending.insert(pending.end(), c->Parents().rbegin(), c->Parents().rend());
    }
    return false;
}

}  // namespace

bool InvItemCategory::DescendsFrom(const InvItemCategory& other) const {
    return AnyAncestor(*this, [&](const InvItemCategory& c) { return &c == &other; });
}

bool InvItemCategory::IsOrDescendsFrom(const InvItemCategory& other) const {
    return this == &other || DescendsFrom(other);
}

bool InvItemCategory::InherentlyContains(const InvItemDefinition& definition) const {
    const InvItemCategory* category = definition.GetCategory();
    return category != nullptr && category->IsOrDescendsFrom(*this);
}

bool InvItemCategory::InherentlyContains(const InvItem& item) const {
    return InherentlyContains(item.GetItemDefinition());
}

std::vector<const InvItemCategory*> InvItemCategory::SelfAndDescendants() const {
    std::vector<const InvItemCategory*> out{this};
    // The list doubles as the queue and grows during the loop, so it is walked by index; push_back
    // could invalidate iterators.
    for (size_t i = 0; i < out.size(); ++i) {
        for (const InvItemCategory* child : out[i]->Children())
            if (std::find(out.begin(), out.end(), child) == out.end()) out.push_back(child);
    }
    return out;
}

const InvAttributeValue* InvItemCategory::FindAttribute(std::string_view name) const {
    if (const InvAttributeValue* own = attributes_.Find(name)) return own;
    const InvAttributeValue* found = nullptr;
    // The walk's own result is not needed: found holds the last test's outcome, which is null when
    // no ancestor has the attribute.
    AnyAncestor(*this, [&](const InvItemCategory& c) {
        found = c.OwnAttributes().Find(name);
        return found != nullptr;
    });
    return found;
}

void InvItemCategory::AddParent(InvItemCategory& parent) {
    // Adding itself or a parent it already has changes nothing, which also keeps the parent's
    // child list free of duplicates.
    if (&parent == this || std::find(parents_.begin(), parents_.end(), &parent) != parents_.end()) return;
    parents_.push_back(&parent);
    parent.children_.push_back(this);
}

}  // namespace engine
