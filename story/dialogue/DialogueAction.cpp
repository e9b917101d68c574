/*
 * Maps kind names to factories and builds dialogue actions from config: registration fills the
 * table, and FromConfig looks a kind up, makes a blank action and lets it read its own fields
 * before handing it out as const.
 */
#include "story/dialogue/DialogueAction.h"

#include <map>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Dialogue {
namespace {

// The function-local static is built on first use, so registrations made by static initialisers in
// other sources work in whatever order those run. std::less<> lets HasKind search by string_view
// without building a string.
std::map<std::string, DialogueAction::Factory, std::less<>>& Kinds() {
    static std::map<std::string, DialogueAction::Factory, std::less<>> kinds;
    return kinds;
}

}  // namespace

// Registering a name again replaces its factory. The constant result lets the macro call this from
// an initialiser.
bool DialogueAction::RegisterKind(const std::string& kind, Factory factory) {
    Kinds()[kind] = std::move(factory);
    return true;
}

bool DialogueAction::HasKind(std::string_view kind) {
    return Kinds().count(kind) != 0;
}

std::vector<std::string> DialogueAction::KindNames() {
    std::vector<std::string> names;
    for (const auto& [kind, factory] : Kinds()) names.push_back(kind);
    return names;
}

std::shared_ptr<const DialogueAction> DialogueAction::FromConfig(const engine::ConfigNode& node,
                                                                 const std::string& where) {
    if (node.IsNull()) return nullptr;
    const std::string kind = node.String("kind");
    const auto found = Kinds().find(kind);
    if (found == Kinds().end()) {
        engine::Log::Error(where + ": no dialogue action of kind \"" + kind + "\"; the line has none");
        return nullptr;
    }
    std::shared_ptr<DialogueAction> action = found->second();
    action->Read(node, where);
    return action;
}

}  // namespace BrindleMark::NPC::Dialogue
