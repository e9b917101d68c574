#pragma once

#include <string_view>
#include <vector>

namespace engine {

// How the game's window covers the display, in the platform's numbering.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

// The member name ("ExclusiveFullScreen", ...); empty for a value outside the four.
std::string_view FullScreenModeName(FullScreenMode mode);

// One display attached to the device; the rendering size is what the game draws at on it.
struct Display {
    int renderingWidth = 0;
    int renderingHeight = 0;
};

namespace detail {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    std::vector<Display> displays{Display{1920, 1080}};
};

}  // namespace detail

// The window the game draws in and the displays it may go to. Without a window (headless
// runs, tests) the state is kept as set, so the game sees its own requests; Engine::Reset
// restores the defaults: 1920 x 1080 on one display of that size, as a full-screen window.
class Screen {
public:
    static int width() { return s.width; }
    static int height() { return s.height; }
    // A size below 1 pixel is refused (kept as it was).
    static void SetResolution(int width, int height);

    static FullScreenMode fullScreenMode() { return s.mode; }
    // A value outside the four modes is refused (kept as it was).
    static void SetFullScreenMode(FullScreenMode mode);

    static const std::vector<Display>& displays() { return s.displays; }
    // An empty list is refused: a device always has its main display.
    static void SetDisplays(std::vector<Display> displays);

    static void Reset() { s = detail::ScreenState{}; }

private:
    static inline detail::ScreenState s;
};

}  // namespace engine
