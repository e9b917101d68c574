#pragma once

#include <deque>

#include "platform/engine/Math.h"

namespace engine {

// Debug lines for development views. Headless nothing is drawn; the latest lines are kept.
class Debug {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        float duration = 0;
    };
    static constexpr size_t kMaxLines = 1024;

    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white(),
                         float duration = 0);
    static const std::deque<Line>& lines() { return lines_; }
    static void ClearLines() { lines_.clear(); }

private:
    static inline std::deque<Line> lines_;
};

}  // namespace engine
