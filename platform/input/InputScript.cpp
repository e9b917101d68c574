/*
 * Turns a text of timed commands into one flat list and plays it into the input mapper, the event
 * system and the screen as frames go by. FromText parses everything first, included files in
 * place, then sizes done_ and bases_ to the finished list, so that commands_, done_ and bases_
 * share one index. Install ties Feed to the mapper and, where the list waits on printed lines,
 * OnPrinted to the log. Each Feed walks the list from the top and runs what is due and not done.
 * Expect and after use up the queue printed_, which OnPrinted fills under printedMutex_; a search
 * that fails for good sets stuck_ and ends the run.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogWatchers.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/InputField.h"

namespace engine {
namespace {

using Command = InputScript::Command;

// Scripts are written by hand; anything this large is not one.
constexpr std::uintmax_t kMaxScriptBytes = 16u * 1024u * 1024u;

// Splits a line into words; quoted words may hold blanks, \" and \\. A "#" outside quotes
// ends the line. False when a quote is left open.
bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& problem) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Parse cuts lines at '\n' alone, so the '\r' of a Windows line end arrives here and
        // counts as a blank.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) {
                problem = "unterminated quote";
                return false;
            }
            // An empty pair of quotes still makes a word. It counts as an argument, and ParseLine
            // decides whether an empty one will do.
            words.push_back(std::move(word));
        } else {
            // A quote inside a bare word is an ordinary character: a"b c" gives the two words a"b
            // and c". A "#" does end the word, so tap#x gives tap and the rest is comment.
            const size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') ++i;
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return true;
}

// from_chars stops at the first character it cannot use, so the whole text must be consumed: "12x"
// and "1.5" fail, as do "+5", an empty text and a value beyond int. After a failure out may still
// have changed ("12x" leaves 12), so use it only on true.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Takes one leading plus, which from_chars would refuse, and turns down "inf" and "nan", which it
// would accept; the comparisons and casts in ParseLine therefore see finite values.
bool ParseNumber(const std::string& text, double& out) {
    const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::optional<ControllerType> ParseController(const std::string& text) {
    if (text == "0" || text == "keyboard") return ControllerType::Keyboard;
    if (text == "1" || text == "mouse") return ControllerType::Mouse;
    if (text == "2" || text == "joystick" || text == "gamepad") return ControllerType::Joystick;
    if (text == "20" || text == "custom") return ControllerType::Custom;
    return std::nullopt;
}

// Used twice: ParseLine checks the word with it, and Run later dereferences the result without a
// test. Both must accept the same words.
std::optional<ui::MoveDirection> ParseDirection(const std::string& text) {
    if (text == "up") return ui::MoveDirection::Up;
    if (text == "down") return ui::MoveDirection::Down;
    if (text == "left") return ui::MoveDirection::Left;
    if (text == "right") return ui::MoveDirection::Right;
    return std::nullopt;
}

// arguments counts the words after the command, so a whole line has 3 + arguments words: time
// kind, time, command, arguments.
struct Syntax {
    const char* word;
    Command::Kind kind;
    size_t arguments;
};
// ParseLine finds commands by this table alone. A new Kind needs a row here, a case in Run, and a
// case in ParseLine if its arguments are more than one name.
constexpr Syntax kCommands[] = {
    {"press", Command::Kind::Press, 1},
    {"release", Command::Kind::Release, 1},
    {"tap", Command::Kind::Tap, 1},
    {"axis", Command::Kind::Axis, 2},
    {"controller", Command::Kind::Controller, 1},
    {"plug", Command::Kind::Plug, 1},
    {"unplug", Command::Kind::Unplug, 1},
    {"mouse", Command::Kind::Mouse, 2},
    {"screen", Command::Kind::Screen, 2},
    {"touch", Command::Kind::Touch, 3},
    {"lift", Command::Kind::Lift, 1},
    {"click", Command::Kind::Click, 1},
    {"select", Command::Kind::Select, 1},
    {"submit", Command::Kind::Submit, 0},
    {"navigate", Command::Kind::Navigate, 1},
    {"type", Command::Kind::Type, 1},
    {"clear", Command::Kind::Clear, 0},
    {"drag", Command::Kind::Drag, 3},
    {"dragonto", Command::Kind::DragOnto, 2},
    {"expect", Command::Kind::Expect, 1},
    {"after", Command::Kind::After, 1},
};

}  // namespace

namespace {

// The file's text, or the reason it cannot be read.
bool ReadScript(const std::string& path, std::string& text, std::string& problem) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A size that cannot be told is not refused here; opening the file below settles whether it
    // can be read.
    if (!ec && size > kMaxScriptBytes) {
        problem = Concat("is too large (", size, " bytes)");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    // On some systems a directory opens as a stream without an error, hence the separate test.
    if (!in || std::filesystem::is_directory(path, ec)) {
        problem = "could not be read";
        return false;
    }
    std::ostringstream out;
    // An empty file sets the fail bit on out, but str() is then simply empty: the result is a
    // script without commands, not an error.
    out << in.rdbuf();
    text = out.str();
    return true;
}

// One name for a file however a script spells its way there, to find include cycles.
std::string Identity(const std::filesystem::path& path) {
    // weakly_canonical resolves links and dots for the part of the path that exists and tidies the
    // rest, so a sourceName that is no file gets a name as well.
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(path, ec);
    return (ec ? path.lexically_normal() : canonical).string();
}

}  // namespace

std::shared_ptr<InputScript> InputScript::FromFile(const std::string& path) {
    std::string text, problem;
    if (!ReadScript(path, text, problem)) {
        Log::Error("Input script " + path + " " + problem);
        return nullptr;
    }
    return FromText(text, path);
}

std::shared_ptr<InputScript> InputScript::FromText(std::string_view text, std::string sourceName) {
    // The constructor is private, which rules out make_shared. The shared_ptr must exist before
    // Install, which calls shared_from_this.
    std::shared_ptr<InputScript> script(new InputScript(sourceName));
    // The chain starts with the script itself, so a file that includes itself is caught at its
    // first include.
    std::vector<std::string> chain{Identity(sourceName)};
    // Parse is false only for a failed or circular include. Lines that cannot be read merely raise
    // errors_, and the script is still made.
    if (!script->Parse(text, sourceName, chain)) return nullptr;
    // The number of commands is known only now. Feed and BaseOf index these vectors without a
    // bounds check, so commands_ must not grow after this point.
    script->done_.assign(script->commands_.size(), false);
    script->bases_.assign(script->commands_.size(), std::nullopt);
    return script;
}

std::shared_ptr<InputScript> InputScript::InstallFromFile(const std::string& path) {
    auto script = FromFile(path);
    if (script) script->Install();
    return script;
}

void InputScript::Install() {
    // A second Install replaces the first, so Feed is not called twice a frame. Progress is kept:
    // done_, bases_ and stuck_ are not reset, and an uninstalled script goes on where it stopped.
    if (feederId_ != 0) Uninstall();
    feederId_ = InputMapper::Get().AddFeeder([self = shared_from_this()] { self->Feed(); });
    // Printed lines are stored until a search uses them up, so a script without expect or after is
    // spared the watcher and the growing queue.
    const bool reads = std::any_of(commands_.begin(), commands_.end(), [](const Command& c) {
        return c.kind == Command::Kind::Expect || c.kind == Command::Kind::After;
    });
    if (reads && watcherId_ == 0) {
        // Weak, unlike the feeder above: watching the log should not keep the script alive. Lines
        // logged before this call are not seen.
        watcherId_ = LogWatchers::Add([weak = weak_from_this()](const LogLine& line) {
            if (auto self = weak.lock()) self->OnPrinted(line.text);
        });
    }
}

void InputScript::Uninstall() {
    if (watcherId_ != 0) LogWatchers::Remove(std::exchange(watcherId_, 0));
    if (feederId_ == 0) return;
    const int id = feederId_;
    // The feeder may hold the last reference to this script, so removing it can destroy the
    // object. The id is cleared first, and nothing touches a member after RemoveFeeder.
    feederId_ = 0;
    InputMapper::Get().RemoveFeeder(id);
}

void InputScript::OnPrinted(const std::string& text) {
    const std::lock_guard lock(printedMutex_);
    // The frame and time are taken when the line is logged, not when Feed finds it. Rebase counts
    // from these, so a search that comes a frame later does not shift the commands that follow.
    printed_.push_back({text, Time::frameCount(), Time::realtimeSinceStartupAsDouble()});
    // Kept apart from printed_, which a search may have emptied by the time ReportStuck wants the
    // last line.
    lastPrinted_ = text;
}

int InputScript::baseFrame(size_t afterIndex) const {
    return afterIndex < bases_.size() && bases_[afterIndex] ? bases_[afterIndex]->frame : -1;
}

int InputScript::expectationCount() const {
    return static_cast<int>(std::count_if(commands_.begin(), commands_.end(),
                                          [](const Command& c) { return c.kind == Command::Kind::Expect; }));
}

// An expect does not wait: it is judged once, in the Feed that finds it due, against the lines
// still queued.
void InputScript::Check(const Command& c) {
    std::string last;
    {
        const std::lock_guard lock(printedMutex_);
        const auto found = std::find_if(printed_.begin(), printed_.end(), [&](const Printed& line) {
            return line.text.find(c.name) != std::string::npos;
        });
        if (found != printed_.end()) {
            // The found line goes together with all before it, so expects must follow the order of
            // the log. With A, B, C printed, expect B leaves only C, and an expect A after it is
            // stuck.
            printed_.erase(printed_.begin(), found + 1);
            ++expectationsMet_;
            return;
        }
        // Copied so that the lock is released before ReportStuck logs. The watcher can bring that
        // very message to OnPrinted, which takes the same mutex; holding it here would deadlock.
        last = lastPrinted_;
    }
    ReportStuck(c, last, "was printed");
}

// Searches first and looks at the deadline second, so a line already queued counts even when this
// call comes after the deadline. True means the after is settled, by a find or by being stuck;
// Feed tells the two apart by stuck_.
bool InputScript::Rebase(size_t index) {
    const Command& c = commands_[index];
    std::string last;
    {
        const std::lock_guard lock(printedMutex_);
        const auto found = std::find_if(printed_.begin(), printed_.end(), [&](const Printed& line) {
            return line.text.find(c.name) != std::string::npos;
        });
        if (found != printed_.end()) {
            // With the line logged in frame 340, a following "frame 10 press ..." is due at frame
            // 350. The base is stored before the erase, which invalidates found.
            bases_[index] = Base{found->frame, found->seconds};
            printed_.erase(printed_.begin(), found + 1);
            return true;
        }
        last = lastPrinted_;
    }
    // Nothing found but time left: the queue stays as it is and the next Feed searches again.
    if (!IsDue(c)) return false;
    ReportStuck(c, last, "was printed in time");
    return true;
}

// how finishes the sentence, as in: no line "saved" was printed; the last was "loading". The part
// about the last line is left out when nothing has been printed.
void InputScript::ReportStuck(const Command& c, const std::string& last, const char* how) {
    stuck_ = true;
    const std::string scene = SceneManager::GetActiveScene().name();
    Log::Error(Concat("Stuck at ", c.file, " line ", c.line, " (frame ", Time::frameCount(), ", second ",
                      static_cast<int>(Time::realtimeSinceStartupAsDouble()), ", in ",
                      scene.empty() ? "no scene" : scene, "): no line \"", c.name, "\" ", how,
                      last.empty() ? "" : "; the last was \"", last, last.empty() ? "" : "\""));
}

// Calls itself for each include and appends to the same commands_, so included commands stand
// where the include line stood. Line numbers restart at 1 in each file.
bool InputScript::Parse(std::string_view text, const std::string& file, std::vector<std::string>& chain) {
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further '\n', find gives npos and min turns it into the end of the text, so a
        // last line without a line break is read too.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        ++number;
        std::string problem;
        std::vector<std::string> words;
        // When Tokenize fails, ParseLine below splits the line again and reports the same open
        // quote, so no error is logged here.
        if (Tokenize(line, words, problem) && !words.empty() && words[0] == "include") {
            // A malformed include is skipped like any unreadable line. A circular or unreadable
            // one gives up the whole script, as the commands it stands for would be lacking.
            if (words.size() != 2 || words[1].empty()) {
                ++errors_;
                Log::Error(Concat("Input script ", file, " line ", number, ": include takes one file: ", line));
            } else {
                // From runs/day1.txt, "../common/start.txt" becomes common/start.txt. An absolute
                // path replaces the folder altogether.
                const auto path = (std::filesystem::path(file).parent_path() / words[1]).lexically_normal();
                const std::string identity = Identity(path);
                std::string included;
                // The chain holds just the files being read at this moment, not all read so far,
                // so including one file twice in a row is allowed.
                if (std::find(chain.begin(), chain.end(), identity) != chain.end()) {
                    Log::Error(Concat("Input script ", file, " line ", number, ": ", path.string(),
                                      " is already being included: the includes go round in a circle"));
                    return false;
                }
                if (!ReadScript(path.string(), included, problem)) {
                    Log::Error(Concat("Input script ", file, " line ", number, ": the included ", path.string(), " ",
                                      problem));
                    return false;
                }
                chain.push_back(identity);
                const bool read = Parse(included, path.string(), chain);
                chain.pop_back();
                if (!read) return false;
            }
        } else if (auto command = ParseLine(line, number, problem)) {
            command->file = file;
            // The order matters: an after takes the previous after as its own base, so its
            // deadline counts from there, and only then becomes the base for what follows.
            // commands_.size() is the index it is about to get. parseBase_ is not restored at the
            // end of an include, so an after in an included file also governs the later lines of
            // the including file.
            command->base = parseBase_;
            if (command->kind == Command::Kind::After) parseBase_ = static_cast<int>(commands_.size());
            commands_.push_back(std::move(*command));
        } else if (!problem.empty()) {
            ++errors_;
            Log::Error(Concat("Input script ", file, " line ", number, ": ", problem, ": ", line));
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return true;
}

// Nothing returned with problem empty means there was nothing to read; with problem set, the line
// is wrong. Parse relies on that difference.
std::optional<Command> InputScript::ParseLine(std::string_view line, int number, std::string& problem) const {
    std::vector<std::string> words;
    if (!Tokenize(line, words, problem)) return std::nullopt;
    if (words.empty()) return std::nullopt;  // blank or comment
    Command c;
    c.line = number;
    if (words.size() < 3) {
        problem = "expected a time and a command";
        return std::nullopt;
    }
    if (words[0] == "frame") {
        c.when = Command::When::Frame;
        if (!ParseInt(words[1], c.frame) || c.frame < 0) {
            problem = "the frame should be a whole number of at least 0";
            return std::nullopt;
        }
    } else if (words[0] == "seconds") {
        c.when = Command::When::Seconds;
        if (!ParseNumber(words[1], c.seconds) || c.seconds < 0) {
            problem = "the seconds should be a number of at least 0";
            return std::nullopt;
        }
    } else {
        problem = "a line starts with frame or seconds, not '" + words[0] + "'";
        return std::nullopt;
    }
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kCommands)
        if (words[2] == s.word) syntax = &s;
    if (!syntax) {
        problem = "unknown command '" + words[2] + "'";
        return std::nullopt;
    }
    // "frame 10 touch 0 5 6" has 3 + 3 words and passes. A name with blanks but no quotes fails
    // here: "frame 10 press Use Tool" has five words where four are wanted.
    if (words.size() != 3 + syntax->arguments) {
        problem = "'" + words[2] + "' takes " + std::to_string(syntax->arguments) + " argument(s)";
        return std::nullopt;
    }
    c.kind = syntax->kind;
    // The first argument goes into name whatever the command; mouse and screen clear it again,
    // since theirs is a number.
    if (syntax->arguments > 0) c.name = words[3];
    double x = 0, y = 0;
    switch (c.kind) {
        case Command::Kind::Axis:
            if (!ParseNumber(words[4], x)) {
                problem = "the axis value should be a number";
                return std::nullopt;
            }
            c.value = static_cast<float>(x);
            break;
        case Command::Kind::Controller:
        case Command::Kind::Plug:
        case Command::Kind::Unplug: {
            const auto type = ParseController(words[3]);
            if (!type) {
                problem = "the controller should be 0, 1, 2 or 20";
                return std::nullopt;
            }
            c.controller = *type;
            break;
        }
        case Command::Kind::Mouse:
            if (!ParseNumber(words[3], x) || !ParseNumber(words[4], y)) {
                problem = "the mouse position should be two numbers";
                return std::nullopt;
            }
            c.position = {static_cast<float>(x), static_cast<float>(y)};
            c.name.clear();
            break;
        case Command::Kind::Screen:
            if (!ParseInt(words[3], c.width) || !ParseInt(words[4], c.height) || c.width < 1 || c.height < 1) {
                problem = "the screen size should be two whole numbers of at least 1";
                return std::nullopt;
            }
            c.name.clear();
            break;
        case Command::Kind::Touch:
        case Command::Kind::Lift:
            if (!ParseInt(words[3], c.finger) || c.finger < 0) {
                problem = "the finger should be a whole number of at least 0";
                return std::nullopt;
            }
            if (c.kind == Command::Kind::Touch) {
                if (!ParseNumber(words[4], x) || !ParseNumber(words[5], y)) {
                    problem = "the touch position should be two numbers";
                    return std::nullopt;
                }
                c.position = {static_cast<float>(x), static_cast<float>(y)};
            }
            break;
        case Command::Kind::Drag:
            if (!ParseNumber(words[4], x) || !ParseNumber(words[5], y)) {
                problem = "the drag's end should be two numbers";
                return std::nullopt;
            }
            c.position = {static_cast<float>(x), static_cast<float>(y)};
            break;
        case Command::Kind::DragOnto:
            c.target = words[4];
            break;
        case Command::Kind::Navigate:
            // Only checked here. The word stays in name, and Run converts it again.
            if (!ParseDirection(words[3])) {
                problem = "the direction should be up, down, left or right";
                return std::nullopt;
            }
            break;
        default:
            break;
    }
    // An empty text is found in every string, so an expect or after with an empty name would match
    // whatever line came first.
    if (c.name.empty() && syntax->arguments > 0 && c.kind != Command::Kind::Mouse && c.kind != Command::Kind::Screen) {
        problem = "the name is empty";
        return std::nullopt;
    }
    return c;
}

// Three outcomes: zeros when no after comes before the command, so it counts from the start of the
// run; the base its after found; or nothing while that after is still searching, which keeps the
// command from being due.
std::optional<InputScript::Base> InputScript::BaseOf(const Command& command) const {
    if (command.base < 0) return Base{};
    return bases_[static_cast<size_t>(command.base)];
}

bool InputScript::IsDue(const Command& command) const {
    // The 1e-9 in the seconds test makes up for rounding: 10.1 - 10 comes out slightly below 0.1,
    // and "seconds 0.1" would otherwise slip to a later frame.
    const auto base = BaseOf(command);
    if (!base) return false;
    // At or past the frame, not exactly on it, so a command whose frame went by before the script
    // was installed still runs.
    if (command.when == Command::When::Frame) return Time::frameCount() >= base->frame + command.frame;
    // Counted from the found line's frame time, so that a line shifted back by that time falls
    // on the frame it fell on counted from start-up.
    return Time::realtimeSinceStartupAsDouble() - base->seconds + 1e-9 >= command.seconds;
}

void InputScript::Feed() {
    const int frame = Time::frameCount();
    // Releases come before commands, so a press of the same action in this frame is not undone by
    // an older tap. They also run when the script is stuck, so a tapped button does not stay held.
    std::erase_if(pendingReleases_, [frame](const auto& release) {
        if (release.first > frame) return false;
        InputMapper::Get().SetButton(release.second, false);
        return true;
    });
    // An after looks for its line once every line before it has run.
    bool earlierDone = true;
    // A line not yet due does not hold back later ones: "frame 10" written below "frame 50" still
    // runs first. Only an after waits for everything above it. The test of stuck_ stops the walk
    // right after the command that set it.
    for (size_t i = 0; i < commands_.size() && !stuck_; ++i) {
        if (done_[i]) continue;
        if (commands_[i].kind == Command::Kind::After) {
            // After a find the walk goes on with the new base. If the line was logged in frame 340
            // and is found in 341, a following "frame 1" command runs in this same pass.
            if (earlierDone && BaseOf(commands_[i]) && Rebase(i)) {
                done_[i] = true;
                continue;
            }
            earlierDone = false;
            continue;
        }
        if (!IsDue(commands_[i])) {
            earlierDone = false;
            continue;
        }
        // Marked before it runs, so each command gets one try: a click on an object that is not
        // there warns and is not repeated.
        done_[i] = true;
        Run(commands_[i]);
    }
}

bool InputScript::finished() const {
    // Being stuck counts as finished so that a run waiting on the script can end; stuck() tells
    // the two outcomes apart.
    if (stuck_) return true;
    for (bool done : done_)
        if (!done) return false;
    // A tap as the last command keeps the script unfinished until its release has been sent, a
    // frame later.
    return pendingReleases_.empty();
}

void InputScript::Run(const Command& c) {
    InputMapper& mapper = InputMapper::Get();
    // Objects are looked up when the command runs, not when it is parsed, so a script may name
    // objects that appear during the run.
    auto findObject = [&]() -> GameObject* {
        GameObject* object = GameObject::Find(c.name);
        if (!object)
            Log::Warning("Input script " + c.file + " line " + std::to_string(c.line) + ": no object '" + c.name + "'");
        return object;
    };
    switch (c.kind) {
        case Command::Kind::Press:
            mapper.SetButton(c.name, true);
            break;
        case Command::Kind::Release:
            mapper.SetButton(c.name, false);
            break;
        case Command::Kind::Tap:
            mapper.SetButton(c.name, true);
            // A tap in frame 100 is held until the first Feed at frame 101 or later.
            pendingReleases_.emplace_back(Time::frameCount() + 1, c.name);
            break;
        case Command::Kind::Axis:
            mapper.SetAxis(c.name, c.value);
            break;
        case Command::Kind::Controller:
            mapper.SetLastActiveController(c.controller);
            break;
        case Command::Kind::Plug:
            mapper.PlugController(c.controller);
            break;
        case Command::Kind::Unplug:
            mapper.UnplugController(c.controller);
            break;
        case Command::Kind::Mouse:
            mapper.SetMousePosition(c.position);
            break;
        case Command::Kind::Screen:
            Screen::SetResolution(c.width, c.height);
            break;
        case Command::Kind::Touch:
            mapper.touch().Touch(c.finger, c.position);
            break;
        case Command::Kind::Lift:
            mapper.touch().Lift(c.finger);
            break;
        case Command::Kind::Click:
            if (GameObject* object = findObject()) ui::PointerEvents::Press(object);
            break;
        case Command::Kind::Select:
            if (GameObject* object = findObject()) ui::EventSystem::current().SetSelectedGameObject(object);
            break;
        case Command::Kind::Submit:
            ui::EventSystem::current().Submit();
            break;
        case Command::Kind::Navigate:
            // Safe to dereference: ParseLine let through only words ParseDirection knows.
            ui::EventSystem::current().Navigate(*ParseDirection(c.name));
            break;
        case Command::Kind::Type:
        case Command::Kind::Clear: {
            // Both act on whatever is selected at this moment, so a select or click must have put
            // a text field there first; otherwise a warning is all that happens.
            GameObject* selected = ui::EventSystem::current().currentSelectedGameObject();
            auto* field = selected ? selected->GetComponent<ui::InputField>() : nullptr;
            if (field && c.kind == Command::Kind::Type)
                field->InsertText(c.name);
            else if (field)
                field->SetText("");
            else
                Log::Warning("Input script " + c.file + " line " + std::to_string(c.line) +
                             ": no text field is selected to type into");
            break;
        }
        case Command::Kind::Drag:
            if (GameObject* object = findObject()) ui::PointerEvents::DragTo(object, c.position);
            break;
        case Command::Kind::Expect:
            Check(c);
            break;
        case Command::Kind::After:  // run by Feed's search
            break;
        case Command::Kind::DragOnto:
            if (GameObject* object = findObject()) {
                // "none" passes null on purpose, for a drop on empty screen. A target that is not
                // found is also null, so the word is tested again below to warn instead of
                // dropping there.
                GameObject* onto = c.target == "none" ? nullptr : GameObject::Find(c.target);
                if (onto || c.target == "none")
                    ui::PointerEvents::DragOnto(object, onto);
                else
                    Log::Warning("Input script " + c.file + " line " + std::to_string(c.line) + ": no object '" +
                                 c.target + "'");
            }
            break;
    }
}

}  // namespace engine
