/*
 * Shows world popups with a fixed lifetime and reads whole-number tool settings that fall back to
 * a default.
 */
#include "player/tools/ToolActions.h"

#include <nlohmann/json.hpp>

#include "core/popups/PopupManager.h"
#include "platform/engine/Log.h"

namespace ToolActions {

void ShowPopup(const engine::Vector3& worldPosition, const std::string& text, const engine::Color& colour) {
    if (PopupManager* popups = PopupManager::Instance()) popups->Show(worldPosition, text, colour, kPopupLifetime, 0);
}

int32_t ReadInt(const nlohmann::json& asset, const char* key, int32_t fallback, const std::string& where) {
    const auto found = asset.find(key);
    if (found == asset.end()) return fallback;
    // A missing key falls back silently, but a present value of another type is logged first. The
    // JSON type counts, so 3 is accepted while 3.0 and "3" give the fallback.
    if (found->is_number_integer()) return found->get<int32_t>();
    engine::Log::Error("Tool asset '" + where + "': \"" + key + "\" is not a whole number; " +
                       std::to_string(fallback) + " is used");
    return fallback;
}

}  // namespace ToolActions
