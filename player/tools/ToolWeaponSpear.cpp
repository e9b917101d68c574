/*
 * Registers the spear kind during static initialization and swaps the spear animation into the
 * inherited weapon behaviour.
 */
#include "player/tools/ToolWeaponSpear.h"

#include "player/tools/ToolLibrary.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolWeaponSpear", [] { return std::make_shared<ToolWeaponSpear>(); });

}  // namespace

PartVariantType ToolWeaponSpear::GetAnimationType() const {
    return PartVariantType::Spear;
}
