#pragma once

#include <string>
#include <thread>
#include <vector>

namespace engine {

// Facts about the device the game runs on, and the few requests it makes of it.
class Application {
public:
    // Phones and tablets; off for the desktop and headless builds unless set.
    static bool isMobilePlatform() { return mobile_; }
    static void SetMobilePlatform(bool mobile) { mobile_ = mobile; }

    // A development build: set by the build (HOLLOWMERE_DEVELOPMENT_BUILD) or the command line.
    static bool isDebugBuild() { return debugBuild_; }
    static void SetDebugBuild(bool debug) { debugBuild_ = debug; }

    // The thread the program started on, which runs the frames.
    static bool OnMainThread() { return std::this_thread::get_id() == mainThread_; }

    // True inside the running game (the executable sets it); off in tests unless they set it.
    static bool isPlaying() { return playing_; }
    static void SetPlaying(bool playing) { playing_ = playing; }

    // The system's own mouse pointer; the game draws its pointer itself and hides this one.
    static bool cursorVisible() { return cursorVisible_; }
    static void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

    // Asks the system to show the address in its browser. Headless, it is logged and kept
    // (nothing is launched), so runs and tests can see which links were followed.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs() { return opened_; }
    static void ClearOpenedURLs() { opened_.clear(); }

private:
    static inline bool mobile_ = false;
#ifdef HOLLOWMERE_DEVELOPMENT_BUILD
    static inline bool debugBuild_ = true;
#else
    static inline bool debugBuild_ = false;
#endif
    // Static initialisation runs on the starting thread.
    static inline const std::thread::id mainThread_ = std::this_thread::get_id();
    static inline bool playing_ = false;
    static inline bool cursorVisible_ = true;
    static inline std::vector<std::string> opened_;
};

}  // namespace engine
