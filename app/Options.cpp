/*
 * Turns the command line into an Options struct and holds the help text for the same flags.
 * ParseOptions walks the arguments from left to right, writes each straight into the caller's
 * struct and stops at the first it can't take, returning a message; an empty optional means that
 * all of them were accepted. Fields that no flag sets keep their defaults, and what was written
 * before an error stays written. A new flag needs a branch in ParseOptions and a line in Usage.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>

namespace app {

const char* Usage() {
    return "Usage: hollowmere [options]\n"
           "  --frames N       run N frames, then exit (default 600, or until the end of\n"
           "                   the script when one is given and N is not)\n"
           "  --frame-time S   seconds per frame (default 1/60)\n"
           "  --content DIR    the content folder (default: the bundled content)\n"
           "  --data DIR       the folder for the save file and preferences\n"
           "                   (default: $HOLLOWMERE_DATA_DIR, else a per-user folder)\n"
           "  --script FILE    timed input to play (\"click PATH\" presses a button)\n"
           "  --scenario NAME  play a scripted scenario once the game reached its first\n"
           "                   scene (--scenario list names them)\n"
           "  --new-game       press New game on the title screen (and confirm it)\n"
           "  --continue       press Continue on the title screen\n"
           "  --watch          print what the player reads (money, the bag, health, hits on\n"
           "                   enemies, dialogue, the cell under the cursor) as it changes, and a\n"
           "                   summary at the end\n"
           "  --mobile         play as on a phone: touch controls, ads, the review prompt\n"
           "  --development    run as a development build\n"
           "  --help           show this text\n";
}

namespace {

// The number must fill the whole text: "12" gives 12, while "", "12x", " 12" and "+12" fail, as
// does a number too large for an int. "12x" still leaves 12 in out, so test the result before
// using it.
bool ParseInt(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<std::string> ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            // i is captured by reference, so taking a value also moves the loop past it. The next
            // argument is taken whatever it looks like; null means that the flag came last.
            if (i + 1 >= argc) return nullptr;
            (void)name;
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad argument behind it is still reported.
            out.help = true;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            // 0 passes; "-5" parses and is then refused by the range check.
            if (!v || !ParseInt(v, out.frames) || out.frames < 0) return "--frames takes a whole number";
            out.framesGiven = true;
        } else if (arg == "--frame-time") {
            const char* v = value("--frame-time");
            char* end = nullptr;
            // Without a value end stays null, so the next test has to check v before it reads
            // *end. "1/60" is refused because strtod stops at the slash; an empty text reads as 0
            // and fails the range check.
            out.frameSeconds = v ? std::strtod(v, &end) : 0;
            if (!v || *end != '\0' || out.frameSeconds <= 0 || out.frameSeconds > 1)
                return "--frame-time takes seconds in (0, 1]";
        } else if (arg == "--content") {
            const char* v = value("--content");
            if (!v) return "--content takes a folder";
            out.contentDir = v;
        } else if (arg == "--data") {
            const char* v = value("--data");
            if (!v) return "--data takes a folder";
            out.dataDir = v;
        } else if (arg == "--script") {
            const char* v = value("--script");
            if (!v) return "--script takes a file";
            out.scriptFile = v;
        } else if (arg == "--scenario") {
            const char* v = value("--scenario");
            if (!v) return "--scenario takes a name";
            out.scenario = v;
        } else if (arg == "--watch") {
            out.watch = true;
        } else if (arg == "--mobile") {
            out.mobile = true;
        } else if (arg == "--development") {
            out.development = true;
        } else if (arg == "--new-game" || arg == "--continue") {
            const Options::Start start = arg == "--new-game" ? Options::Start::NewGame : Options::Start::Continue;
            // Repeating the same flag is accepted; only a start already set to the other one is an
            // error.
            if (out.start != Options::Start::Title && out.start != start)
                return "--new-game and --continue exclude each other";
            out.start = start;
        } else {
            return "unknown option " + arg;
        }
    }
    return std::nullopt;
}

}  // namespace app
