#pragma once

#include <optional>
#include <string>

namespace app {

struct Options {
    int frames = 600;
    double frameSeconds = 1.0 / 60.0;
    std::string contentDir;
    std::string dataDir;
    std::string scriptFile;
    bool help = false;
};

// Parses the command line; an error text when it can't.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& out);
const char* Usage();

}  // namespace app
