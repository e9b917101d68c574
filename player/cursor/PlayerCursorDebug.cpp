/*
 * Composes one line about the cursor in late update and logs it when it differs from the last one
 * logged. Describe reads the cursor manager and the cursors behind it and changes nothing. Init
 * must supply the manager first; until then the line is empty and nothing is logged.
 */
#include "player/cursor/PlayerCursorDebug.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "player/cursor/CursorManager.h"
#include "player/cursor/CursorShowErrorUI.h"
#include "player/cursor/PlayerInputGridCursor.h"

namespace BrindleMark::UI {

namespace {

// The cursors hide by a transparent colour, so alpha decides; a null image counts as hidden.
bool Visible(const engine::ui::Image* image) {
    return image && image->color().a > 0;
}

}  // namespace

std::string PlayerCursorDebug::Describe() const {
    if (!cursorManager) return {};
    std::string line = "Cursor: ";
    const PlayerInputGridCursor* grid = cursorManager->GridCursor();
    const engine::ui::Image* shown = nullptr;
    // The sized frame is the fallback even when it is hidden too, so the next test checks
    // visibility again.
    if (grid) shown = Visible(grid->cursorImage.get()) ? grid->cursorImage.get() : grid->cursorSizeImage.get();
    if (grid && Visible(shown)) {
        const engine::Vector3Int cell = cursorManager->GetGridPositionForCursor();
        // Red is recognised by its sprite path; another sprite is reported as green.
        line += "cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") " +
                (shown->sprite() == grid->redCursorSprite ? "red" : "green");
    } else {
        line += "no grid cursor";
    }
    const CursorShowErrorUI* errors = cursorManager->ErrorDisplay();
    if (errors && errors->IsShowing())
        line += ", error \"" + (errors->text ? errors->text->text() : std::string()) + "\"";
    const engine::ui::Image* pointer = cursorManager->CursorImage();
    line += ", pointer " + (Visible(pointer) ? pointer->sprite() : std::string("hidden"));
    return line;
}

void PlayerCursorDebug::LateUpdate() {
    const std::string line = Describe();
    if (line.empty() || line == lastLine_) return;
    lastLine_ = line;
    engine::Log::Info(line);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerCursorDebug)

}  // namespace BrindleMark::UI
