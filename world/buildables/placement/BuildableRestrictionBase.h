#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/types/CursorValidityErrorEnum.h"

namespace engine {
class InvItem;
}

// A rule attached to a buildable item (attribute "BuildableRestriction") that the construction
// tool asks last, before it allows a placement. Authored as a resource under kResourceFolder,
// named by the attribute: {"type": the restriction's class name, ...its fields}.
class BuildableRestrictionBase {
public:
    using Result = std::pair<bool, BrindleMark::UI::CursorValidityErrorEnum>;
    static constexpr const char* kResourceFolder = "Data/BuildableRestrictions/";

    virtual ~BuildableRestrictionBase() = default;
    virtual Result Validate() const = 0;

    // Null, with a logged error, when the resource is missing, malformed or of an unknown type.
    static std::shared_ptr<const BuildableRestrictionBase> Load(const std::string& resourcePath);
    // None when the item names no restriction; a named one that cannot be read is logged.
    static std::shared_ptr<const BuildableRestrictionBase> ForItem(const engine::InvItem& item, bool& named);
};

// The item's restriction decides; an item without one is allowed. A restriction that is named
// but cannot be read refuses: a rule that exists to keep an object in its building must not
// let it stand anywhere because its file is broken.
BuildableRestrictionBase::Result ValidateBuildableRestriction(const engine::InvItem& item);
