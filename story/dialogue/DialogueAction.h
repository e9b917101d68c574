#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ConfigNode;
}

namespace BrindleMark::NPC::Dialogue {

class DialogueNode;

// What a line makes happen when the conversation enters or leaves it. Kinds only forward to
// the services that own the effect and keep no state of their own.
//
// Authored inline in a dialogue's node as {"kind": kind, ...the kind's fields}.
class DialogueAction {
public:
    using Factory = std::function<std::shared_ptr<DialogueAction>()>;

    virtual ~DialogueAction() = default;

    // `node` is the line being entered or left; only the test kind reads it.
    virtual void Execute(const DialogueNode* node) const = 0;
    // Reads the kind's own fields; an authoring error is logged with `where`.
    virtual void Read(const engine::ConfigNode& fields, const std::string& where) = 0;

    static bool RegisterKind(const std::string& kind, Factory factory);
    static bool HasKind(std::string_view kind);
    // Every registered kind's name, in name order.
    static std::vector<std::string> KindNames();
    // The action a node's field describes; null for an absent field, null (logged) for a
    // record of no known kind.
    static std::shared_ptr<const DialogueAction> FromConfig(const engine::ConfigNode& node, const std::string& where);
};

}  // namespace BrindleMark::NPC::Dialogue

// Registers a kind under its type name; once, in its source.
#define HOLLOWMERE_REGISTER_DIALOGUE_ACTION(Kind)                                                                \
    namespace {                                                                                                  \
    const bool registered_##Kind = ::BrindleMark::NPC::Dialogue::DialogueAction::RegisterKind(#Kind, [] {        \
        return std::static_pointer_cast<::BrindleMark::NPC::Dialogue::DialogueAction>(std::make_shared<Kind>()); \
    });                                                                                                          \
    }
