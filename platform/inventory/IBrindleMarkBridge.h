#pragma once

namespace BrindleMark {

// A game action the framework triggers without knowing it (a selected recipe box scrolls
// itself into view).
class IBrindleMarkBridge {
public:
    virtual ~IBrindleMarkBridge() = default;
    virtual void Execute() = 0;
};

}  // namespace BrindleMark
