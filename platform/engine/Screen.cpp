#include "platform/engine/Screen.h"

#include <utility>

namespace engine {

std::string_view FullScreenModeName(FullScreenMode mode) {
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen:
            return "ExclusiveFullScreen";
        case FullScreenMode::FullScreenWindow:
            return "FullScreenWindow";
        case FullScreenMode::MaximizedWindow:
            return "MaximizedWindow";
        case FullScreenMode::Windowed:
            return "Windowed";
    }
    return {};
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) return;
    s.width = width;
    s.height = height;
}

void Screen::SetFullScreenMode(FullScreenMode mode) {
    if (FullScreenModeName(mode).empty()) return;
    s.mode = mode;
}

void Screen::SetDisplays(std::vector<Display> displays) {
    if (displays.empty()) return;
    s.displays = std::move(displays);
}

}  // namespace engine
