#pragma once

#include "app/Options.h"

namespace app {

// Presses the title screen's buttons for a quick start: New game (confirming the dialog that
// asks whether to replace a saved game) or Continue.
class TitleStarter {
public:
    explicit TitleStarter(Options::Start start) : start_(start), done_(start == Options::Start::Title) {}

    // Called after every frame; acts once the title screen is ready.
    void AfterFrame();
    // The requested start could not be made (Continue without a save).
    bool failed() const { return failed_; }

private:
    Options::Start start_;
    bool done_;
    bool failed_ = false;
    bool awaitingConfirmation_ = false;
};

}  // namespace app
