#pragma once

#include <string>
#include <vector>

namespace engine {

// Facts about the device the game runs on, and the few requests it makes of it.
class Application {
public:
    // Phones and tablets; off for the desktop and headless builds unless set.
    static bool isMobilePlatform() { return mobile_; }
    static void SetMobilePlatform(bool mobile) { mobile_ = mobile; }

    // Asks the system to show the address in its browser. Headless, it is logged and kept
    // (nothing is launched), so runs and tests can see which links were followed.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs() { return opened_; }
    static void ClearOpenedURLs() { opened_.clear(); }

private:
    static inline bool mobile_ = false;
    static inline std::vector<std::string> opened_;
};

}  // namespace engine
