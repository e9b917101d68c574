#pragma once

#include <string>

namespace engine {

// The running application's version text and its quit request. A quit is only asked for
// here; the frame loop's owner ends the run when it sees it.
class ApplicationInfo {
public:
    static const std::string& version() { return version_; }
    static void SetVersion(std::string version) { version_ = std::move(version); }

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuitRequest() { quitRequested_ = false; }

private:
    static inline std::string version_ = "0.1.0";
    static inline bool quitRequested_ = false;
};

}  // namespace engine
