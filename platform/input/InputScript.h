#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/input/InputMapper.h"

namespace engine {

// Timed input for headless runs: a text of lines such as
//
//   # the player uses the hoe
//   frame 120 press "Interact Use Tool"
//   frame 125 release "Interact Use Tool"
//   seconds 2.5 axis "Move Horizontal" 1
//   frame 200 controller 2
//
// Each line is "frame N" (the engine frame count) or "seconds S" (real time since start-up),
// then one command: press NAME, release NAME, tap NAME (press, released a frame later),
// axis NAME VALUE, controller 0|1|2|20 (or keyboard, mouse, joystick, custom), mouse X Y,
// plug and unplug with a controller type (a gamepad plugged in or pulled out), the on-screen
// controls: touch FINGER X Y (a finger lands or moves there), lift FINGER, screen W H (the
// device's screen size changes, as when it is rotated),
// and for the interface: click PATH, select PATH, submit, navigate up|down|left|right,
// type TEXT (appended to the selected text field, as typed keys would be, each character
// through the field's validation), clear (the selected field emptied, as select-all and delete),
// drag PATH X Y (a whole drag of the object to the screen point, dropped on what lies there),
// dragonto PATH TARGET (dropped on the target object; "none" is empty screen).
// A check of what the run printed: expect TEXT (a line holding TEXT was logged after the line
// the previous expect or after found); when none was, the script is stuck: it logs where, with
// the run's last line, and runs nothing more.
// A new starting point: "seconds 30 after TEXT" (or "frame N after TEXT") waits, once every
// line before it has run, for a line holding TEXT logged after the line the previous expect or
// after found; the lines that follow count their frames and seconds from the frame that line
// was logged in, until the next after. Its own time is its deadline: when no such line has been
// logged by then, the script is stuck as for an unmet expect.
// include "FILE" (a path from the including script's folder) stands for the lines of FILE;
// a file that cannot be read or that includes itself, however deeply, is an error: the script
// is not made.
// Names with blanks are quoted; "#" starts a comment. A line that cannot be read is logged
// with its file and number and skipped. Lines run at the start of the first frame they are
// due, in file order.
class InputScript : public std::enable_shared_from_this<InputScript> {
public:
    struct Command {
        enum class Kind {
            Press,
            Release,
            Tap,
            Axis,
            Controller,
            Plug,
            Unplug,
            Mouse,
            Screen,
            Touch,
            Lift,
            Click,
            Select,
            Submit,
            Navigate,
            Type,
            Clear,
            Drag,
            DragOnto,
            Expect,
            After
        };
        enum class When { Frame, Seconds };
        int line = 0;
        std::string file;  // the script or included file the line stands in
        // The after whose found line this line's time counts from; -1: the start of the run.
        int base = -1;
        When when = When::Frame;
        int frame = 0;
        double seconds = 0;
        Kind kind = Kind::Press;
        std::string name;    // action, axis, object path or direction
        std::string target;  // the object a drag ends on
        float value = 0;
        Vector2 position{};
        ControllerType controller = ControllerType::Keyboard;
        int finger = 0;
        int width = 0, height = 0;  // a screen size
    };

    // Null, with the error logged, when the file or a file it includes cannot be read, or an
    // include leads back to a file it came from.
    static std::shared_ptr<InputScript> FromFile(const std::string& path);
    // Includes are read from the folder of sourceName.
    static std::shared_ptr<InputScript> FromText(std::string_view text, std::string sourceName = "input script");
    // Reads the file and starts feeding the input mapper: the one call a headless run needs.
    static std::shared_ptr<InputScript> InstallFromFile(const std::string& path);

    // Feeds InputMapper::Get() at the start of every frame of this engine run; the mapper keeps
    // the script alive while it is installed.
    void Install();
    void Uninstall();

    const std::vector<Command>& commands() const { return commands_; }
    int errorCount() const { return errors_; }
    // Every command has run (and every tap was released), or the script is stuck.
    bool finished() const;
    // An expect found no line holding its text: the run did not go as the script meant.
    bool stuck() const { return stuck_; }
    // The expects that found their line.
    int expectationsMet() const { return expectationsMet_; }
    int expectationCount() const;
    // Where the lines after the after at this command index count from: the frame its line was
    // logged in; -1 while it has found none.
    int baseFrame(size_t afterIndex) const;
    // Runs the commands due now; the mapper calls it at the start of each frame.
    void Feed();

private:
    struct Printed {
        std::string text;
        int frame = 0;
        double seconds = 0;
    };
    struct Base {
        int frame = 0;
        double seconds = 0;
    };

    explicit InputScript(std::string sourceName) : source_(std::move(sourceName)) {}
    // False when an include cannot be read or leads back to a file in `chain`.
    bool Parse(std::string_view text, const std::string& file, std::vector<std::string>& chain);
    std::optional<Command> ParseLine(std::string_view line, int number, std::string& problem) const;
    std::optional<Base> BaseOf(const Command& command) const;
    bool IsDue(const Command& command) const;
    void Run(const Command& command);
    void Check(const Command& command);
    // An after's search: true once it found its line (or is stuck).
    bool Rebase(size_t index);
    void ReportStuck(const Command& command, const std::string& last, const char* how);
    void OnPrinted(const std::string& text);

    std::string source_;
    std::vector<Command> commands_;
    std::vector<bool> done_;
    std::vector<std::pair<int, std::string>> pendingReleases_;  // frame, action
    int errors_ = 0;
    int feederId_ = 0;
    // What the run printed since the line the last expect found; filled by a log watcher that
    // may be called on any thread.
    std::mutex printedMutex_;
    std::vector<Printed> printed_;
    std::string lastPrinted_;
    std::vector<std::optional<Base>> bases_;  // by command index, for afters
    int watcherId_ = 0;
    int parseBase_ = -1;  // the last after read so far
    bool stuck_ = false;
    int expectationsMet_ = 0;
};

}  // namespace engine
