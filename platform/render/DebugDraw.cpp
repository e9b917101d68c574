#include "platform/render/DebugDraw.h"

namespace engine {

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    if (lines_.size() == kMaxLines) lines_.pop_front();
    lines_.push_back({start, end, color, duration});
}

}  // namespace engine
