#pragma once

#include <optional>
#include <string>

namespace app {

struct Options {
    enum class Start { Title, NewGame, Continue };

    int frames = 600;
    // Set by --frames: then the run lasts that long even after its script ended.
    bool framesGiven = false;
    double frameSeconds = 1.0 / 60.0;
    std::string contentDir;
    std::string dataDir;
    std::string scriptFile;
    std::string scenario;
    Start start = Start::Title;
    // --watch: print what the player reads on the screen as it changes, and a summary at the end.
    bool watch = false;
    // --mobile: played as on a phone (touch controls, the mobile ad network, the review prompt).
    bool mobile = false;
    // --development: a development build (an ad break counts down with nothing loaded).
    bool development = false;
    bool help = false;
};

// Parses the command line; an error text when it can't.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& out);
const char* Usage();

}  // namespace app
