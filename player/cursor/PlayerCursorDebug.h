#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace BrindleMark::UI {

class CursorManager;

// Writes the cursor's visible state to the log whenever it changes: the grid cursor's cell and
// colour, the reason shown beside it and the pointer image. Runs read it to follow the cursor.
class PlayerCursorDebug : public engine::Component {
public:
    void Init(CursorManager* manager) { cursorManager = manager; }
    void LateUpdate() override;

    // The state as one line, e.g. "Cursor: cell (5, 6) red, error \"Too far\", pointer hidden".
    std::string Describe() const;

private:
    CursorManager* cursorManager = nullptr;
    std::string lastLine_;
};

}  // namespace BrindleMark::UI
