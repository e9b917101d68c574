#pragma once

namespace BrindleMark::UI {

class CursorEnterExitTrigger;

// Hears the pointer entering and leaving the interface elements it handles.
class ICursorEnterExitTriggerHandler {
public:
    virtual ~ICursorEnterExitTriggerHandler() = default;
    virtual void CursorEnter(CursorEnterExitTrigger& trigger) = 0;
    virtual void CursorExit(CursorEnterExitTrigger& trigger) = 0;
};

}  // namespace BrindleMark::UI
