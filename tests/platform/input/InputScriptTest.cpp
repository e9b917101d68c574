#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "support/EngineFixture.h"

using namespace engine;
using Command = InputScript::Command;

namespace {

class InputScriptTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(InputScriptTest, GoodLinesBecomeCommands) {
    struct Case {
        const char* line;
        Command::Kind kind;
        Command::When when;
        const char* name;
    };
    const Case cases[] = {
        {R"(frame 120 press "Interact Use Tool")", Command::Kind::Press, Command::When::Frame, "Interact Use Tool"},
        {R"(frame 125 release "Interact Use Tool"  # let go)", Command::Kind::Release, Command::When::Frame,
         "Interact Use Tool"},
        {"frame 3 tap Dash", Command::Kind::Tap, Command::When::Frame, "Dash"},
        {R"(seconds 2.5 axis "Move Horizontal" -1)", Command::Kind::Axis, Command::When::Seconds, "Move Horizontal"},
        {"frame 200 controller 2", Command::Kind::Controller, Command::When::Frame, ""},
        {"frame 1 controller joystick", Command::Kind::Controller, Command::When::Frame, ""},
        {"frame 1 mouse 10 20.5", Command::Kind::Mouse, Command::When::Frame, ""},
        {R"(frame 1 click "Canvas/OK")", Command::Kind::Click, Command::When::Frame, "Canvas/OK"},
        {R"(frame 1 select "Name \"quoted\"")", Command::Kind::Select, Command::When::Frame, "Name \"quoted\""},
        {"frame 1 submit", Command::Kind::Submit, Command::When::Frame, ""},
        {"frame 1 navigate down", Command::Kind::Navigate, Command::When::Frame, "down"},
        {"frame 1 touch 0 120 80.5", Command::Kind::Touch, Command::When::Frame, "0"},
        {"seconds 2 lift 1", Command::Kind::Lift, Command::When::Seconds, "1"},
        {"seconds 150 screen 1080 1920", Command::Kind::Screen, Command::When::Seconds, ""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto script = InputScript::FromText(c.line);
        ASSERT_EQ(script->commands().size(), 1u) << c.line;
        const Command& command = script->commands()[0];
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.when, c.when) << c.line;
        if (c.kind != Command::Kind::Controller) {
            EXPECT_EQ(command.name, c.name) << c.line;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.line;
    }
    const auto axis = InputScript::FromText(R"(seconds 2.5 axis "Move Horizontal" -1)");
    EXPECT_DOUBLE_EQ(axis->commands()[0].seconds, 2.5);
    EXPECT_FLOAT_EQ(axis->commands()[0].value, -1.0f);
    EXPECT_EQ(InputScript::FromText("frame 200 controller 2")->commands()[0].controller, ControllerType::Joystick);
}

TEST_F(InputScriptTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    const char* text =
        "# a comment line\n"
        "\n"
        "frame 10 press Dash\n"
        "frame ten press Dash\n"
        "frame -1 press Dash\n"
        "moment 3 press Dash\n"
        "frame 3 jump Dash\n"
        "frame 3 press\n"
        "frame 3 press \"Dash\n"
        "seconds x axis Move 1\n"
        "frame 3 axis Move fast\n"
        "frame 3 controller 7\n"
        "frame 3 navigate sideways\n"
        "frame 3 press Dash extra\n"
        "frame 11 release Dash\n"
        "frame 3 touch -1 10 10\n"
        "frame 3 touch 0 left 10\n"
        "frame 3 lift\n";
    LogCapture log;
    const auto script = InputScript::FromText(text, "test.input");
    EXPECT_EQ(script->commands().size(), 2u);
    EXPECT_EQ(script->errorCount(), 14);
    EXPECT_EQ(log.Count(LogLevel::Error), 14u);
    EXPECT_TRUE(log.Contains("test.input line 4: "));
    EXPECT_TRUE(log.Contains("line 7: unknown command 'jump': frame 3 jump Dash"));
    EXPECT_TRUE(log.Contains("line 9: unterminated quote"));
    EXPECT_EQ(script->commands()[1].line, 15);
}

TEST_F(InputScriptTest, AnInstalledScriptPressesAtItsFrames) {
    auto script = InputScript::FromText(
        "frame 3 press \"Interact Use Tool\"\n"
        "frame 5 release \"Interact Use Tool\"\n"
        "seconds 0.1 axis \"Move Horizontal\" 1\n"
        "frame 2 controller 2\n"
        "frame 4 tap Dash\n");
    script->Install();
    InputMapper& input = InputMapper::Get();
    int downFrame = -1, upFrame = -1, dashFrames = 0;
    for (int frame = 1; frame <= 8; ++frame) {
        Tick(1, 0.02);
        if (input.GetButtonDown("Interact Use Tool")) downFrame = frame;
        if (input.GetButtonUp("Interact Use Tool")) upFrame = frame;
        dashFrames += input.GetButton("Dash");
        if (frame == 4) {
            EXPECT_EQ(input.GetAxis("Move Horizontal"), 0.0f);
        }
        if (frame == 5) {
            EXPECT_EQ(input.GetAxis("Move Horizontal"), 1.0f) << "0.1 s is reached in frame 5";
        }
    }
    EXPECT_EQ(downFrame, 3);
    EXPECT_EQ(upFrame, 5);
    EXPECT_EQ(dashFrames, 1);
    EXPECT_EQ(input.GetLastActiveControllerType(), ControllerType::Joystick);
    EXPECT_TRUE(script->finished());
}

TEST_F(InputScriptTest, InterfaceCommandsClickAndSelectObjectsByPath) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* ok = GameObject::Create("OK");
    ok->SetParent(canvas);
    int clicks = 0;
    ok->AddComponent<ui::Button>()->onClick.AddListener([&] { ++clicks; });
    LogCapture log;
    InputScript::FromText(
        "frame 1 click Canvas/OK\n"
        "frame 2 select Canvas/OK\n"
        "frame 3 submit\n"
        "frame 3 click Canvas/Missing\n")
        ->Install();
    Tick(3);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), ok);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no object 'Canvas/Missing'"));
}

TEST_F(InputScriptTest, TypedTextIsAppendedToTheSelectedFieldAndTellsItsListeners) {
    GameObject* name = GameObject::Create("Name");
    auto* field = name->AddComponent<ui::InputField>();
    field->SetTextWithoutNotify("Al");
    std::string heard;
    field->onValueChanged.AddListener([&](const std::string& text) { heard = text; });
    GameObject* button = GameObject::Create("Button");
    button->AddComponent<ui::Button>();
    LogCapture log;
    InputScript::FromText(
        "frame 1 select Name\n"
        "frame 1 type \"ma Ö\"\n"
        "frame 2 select Button\n"
        "frame 2 type x\n")
        ->Install();
    Tick(2);
    EXPECT_EQ(field->text(), "Alma Ö");
    EXPECT_EQ(heard, "Alma Ö");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no text field is selected"));
}

TEST_F(InputScriptTest, TypedTextPassesTheFieldsValidationAndClearEmptiesTheField) {
    GameObject* name = GameObject::Create("Name");
    auto* field = name->AddComponent<ui::InputField>();
    field->SetTextWithoutNotify("Clara");
    field->onValidateInput = [](const std::string&, int, char32_t added) { return added == U'|' ? U'\0' : added; };
    InputScript::FromText(
        "frame 1 select Name\n"
        "frame 1 clear\n"
        "frame 2 type \"Pi|p\"\n")
        ->Install();
    Tick(1);
    EXPECT_EQ(field->text(), "");
    Tick(1);
    EXPECT_EQ(field->text(), "Pip");
}

TEST_F(InputScriptTest, AScriptFileIsInstalledWithOneCall) {
    const auto path = std::filesystem::temp_directory_path() / "hollowmere-input-script-test.input";
    {
        std::ofstream out(path);
        out << "frame 2 press Dash\n";
    }
    auto script = InputScript::InstallFromFile(path.string());
    std::filesystem::remove(path);
    ASSERT_NE(script, nullptr);
    Tick(2);
    EXPECT_TRUE(InputMapper::Get().GetButtonDown("Dash"));
    LogCapture log;
    EXPECT_EQ(InputScript::InstallFromFile(path.string()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read"));
}

TEST_F(InputScriptTest, PlugAndUnplugConnectAndDisconnectControllers) {
    auto script = InputScript::FromText(
        "frame 2 plug joystick\n"
        "frame 3 unplug mouse\n"
        "frame 4 unplug 2\n");
    ASSERT_EQ(script->errorCount(), 0);
    script->Install();
    InputMapper& input = InputMapper::Get();
    Tick(2);
    EXPECT_TRUE(input.HasController(ControllerType::Joystick));
    EXPECT_TRUE(input.mousePresent());
    Tick();
    EXPECT_FALSE(input.mousePresent());
    Tick();
    EXPECT_FALSE(input.HasController(ControllerType::Joystick));
    EXPECT_TRUE(script->finished());
    LogCapture log;
    EXPECT_EQ(InputScript::FromText("frame 1 plug toaster\n")->errorCount(), 1);
}

TEST_F(InputScriptTest, TouchCommandsPressTheOnScreenControlsAsTheCustomController) {
    InputMapper& mapper = InputMapper::Get();
    mapper.Reset();
    mapper.touch().AddButton("DashButton", Rect{100, 0, 50, 50}, "Dash");
    const auto script = InputScript::FromText("frame 2 touch 3 120 20\nframe 4 lift 3\n");
    script->Install();
    Tick(2);
    EXPECT_TRUE(mapper.GetButtonDown("Dash"));
    EXPECT_EQ(mapper.GetLastActiveControllerType(), ControllerType::Custom);
    Tick(2);
    EXPECT_TRUE(mapper.GetButtonUp("Dash"));
    EXPECT_TRUE(script->finished());
    mapper.Reset();
}

namespace {

class DragJournal : public Component,
                    public ui::IBeginDragHandler,
                    public ui::IDragHandler,
                    public ui::IEndDragHandler {
public:
    void OnBeginDrag(ui::PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(ui::PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(ui::PointerEventData& e) override {
        calls.push_back(std::string("end on ") + (e.pointerCurrentRaycast ? e.pointerCurrentRaycast->name() : "none") +
                        " at " + std::to_string(static_cast<int>(e.position.x)) + "," +
                        std::to_string(static_cast<int>(e.position.y)));
    }
    std::vector<std::string> calls;
};

class DropJournal : public Component, public ui::IDropHandler {
public:
    void OnDrop(ui::PointerEventData& e) override { dropped.push_back(e.pointerDrag ? e.pointerDrag->name() : "-"); }
    std::vector<std::string> dropped;
};

}  // namespace

TEST_F(InputScriptTest, DragCommandsDragAnObjectOntoAnotherOrToAScreenPoint) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* item = GameObject::Create("Item");
    item->SetParent(canvas);
    GameObject* bin = GameObject::Create("Bin");
    bin->SetParent(canvas);
    auto* drags = item->AddComponent<DragJournal>();
    auto* drops = bin->AddComponent<DropJournal>();
    LogCapture log;
    const auto script = InputScript::FromText(
        "frame 1 dragonto Canvas/Item Canvas/Bin\n"
        "frame 2 dragonto Canvas/Item none\n"
        "frame 3 drag Canvas/Item 10 20\n"
        "frame 3 dragonto Canvas/Item Canvas/Missing\n"
        "frame 3 drag Canvas/Item 10\n"
        "frame 3 drag Canvas/Item left 20\n");
    EXPECT_EQ(script->errorCount(), 2);
    script->Install();
    Tick(3);
    EXPECT_EQ(drops->dropped, std::vector<std::string>{"Item"});
    EXPECT_EQ(drags->calls, (std::vector<std::string>{"begin", "drag", "end on Bin at 0,0", "begin", "drag",
                                                      "end on none at 0,0", "begin", "drag", "end on none at 10,20"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no object 'Canvas/Missing'"));
}

TEST_F(InputScriptTest, ExpectFindsWhatWasPrintedInOrderAndAMissingLineStopsTheScript) {
    auto script = InputScript::FromText(
        "frame 2 expect \"Scene loaded: Farm\"\n"
        "frame 3 expect \"Money: 5\"\n"
        "frame 4 expect \"Scene loaded: Farm\"\n"
        "frame 5 press Dash\n");
    script->Install();
    LogCapture log;
    Log::Info("Scene loaded: Farm");
    Log::Info("Money: 50 Bronze");
    Tick(3);
    EXPECT_EQ(script->expectationsMet(), 2);
    EXPECT_FALSE(script->stuck());
    // The farm's line came before the line the last check found: it does not count again.
    Tick(3);
    EXPECT_TRUE(script->stuck());
    EXPECT_TRUE(script->finished());
    EXPECT_EQ(script->expectationCount(), 3);
    EXPECT_FALSE(InputMapper::Get().GetButton("Dash")) << "nothing runs after the script is stuck";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Stuck at input script line 3 (frame 4, second 0, in "));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "no line \"Scene loaded: Farm\" was printed; the last was \"Money: 50 Bronze\""));
    script->Uninstall();
}

namespace {

// A folder of script files, removed with the test.
class ScriptFolder {
public:
    ScriptFolder()
        : root_(std::filesystem::temp_directory_path() / ("hollowmere-scripts-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_);
    }
    ~ScriptFolder() { std::filesystem::remove_all(root_); }
    std::string Write(const std::string& name, const std::string& text) const {
        const auto path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    std::string Path(const std::string& name) const { return (root_ / name).string(); }

private:
    std::filesystem::path root_;
};

// The frame each action was first held down in, over `frames` frames of `step` seconds.
std::vector<int> DownFrames(const std::vector<std::string>& actions, int frames, double step,
                            const std::function<void(int)>& eachFrame = {}) {
    std::vector<int> down(actions.size(), -1);
    for (int frame = 1; frame <= frames; ++frame) {
        engine::Engine::Get().Tick(step);
        for (size_t i = 0; i < actions.size(); ++i)
            if (down[i] < 0 && InputMapper::Get().GetButton(actions[i])) down[i] = frame;
        if (eachFrame) eachFrame(frame);
    }
    return down;
}

}  // namespace

TEST_F(InputScriptTest, IncludedFilesStandInPlaceOfTheirLineAndNest) {
    const ScriptFolder folder;
    folder.Write("parts/walk.txt",
                 "frame 2 press Walk\n"
                 "include \"../common/dash.txt\"\n"
                 "frame 3 jump Walk\n");
    folder.Write("common/dash.txt", "frame 4 press Dash\n");
    const std::string main = folder.Write("main.txt",
                                          "frame 1 press Start\n"
                                          "include \"parts/walk.txt\"\n"
                                          "frame 5 press End\n"
                                          "include \"common/dash.txt\"\n");
    LogCapture log;
    const auto script = InputScript::FromFile(main);
    ASSERT_NE(script, nullptr);
    std::vector<std::string> order;
    for (const Command& c : script->commands()) order.push_back(c.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Start", "Walk", "Dash", "End", "Dash"}));
    EXPECT_EQ(script->commands()[1].file, folder.Path("parts/walk.txt"));
    EXPECT_EQ(script->commands()[2].file, folder.Path("common/dash.txt"));
    EXPECT_EQ(script->commands()[3].line, 3);
    EXPECT_EQ(script->errorCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder.Path("parts/walk.txt") + " line 3: unknown command 'jump'"));
}

TEST_F(InputScriptTest, AnIncludeThatCannotBeReadOrGoesRoundInACircleMakesNoScript) {
    const ScriptFolder folder;
    folder.Write("self.txt", "frame 1 press Dash\ninclude \"self.txt\"\n");
    folder.Write("a.txt", "include \"b/b.txt\"\n");
    folder.Write("b/b.txt", "frame 1 press Dash\ninclude \"../a.txt\"\n");
    folder.Write("missing.txt", "frame 1 press Dash\ninclude \"nowhere.txt\"\n");
    folder.Write("folder.txt", "include \"b\"\n");
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"self.txt", "self.txt line 2: "},
        {"a.txt", "b.txt line 2: "},
        {"missing.txt", "missing.txt line 2: the included "},
        {"folder.txt", "could not be read"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(InputScript::InstallFromFile(folder.Path(c.file)), nullptr) << c.file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.file;
    }
    LogCapture log;
    ASSERT_EQ(InputScript::FromFile(folder.Path("a.txt")), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the includes go round in a circle"));
}

TEST_F(InputScriptTest, AStuckCheckInAnIncludedFileNamesThatFileAndLine) {
    const ScriptFolder folder;
    folder.Write("checks.txt", "# the farm\nframe 2 expect Farm\n");
    auto script = InputScript::FromFile(folder.Write("main.txt", "frame 1 press Dash\ninclude \"checks.txt\"\n"));
    ASSERT_NE(script, nullptr);
    LogCapture log;
    script->Install();
    Tick(2);
    EXPECT_TRUE(script->stuck());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Stuck at " + folder.Path("checks.txt") + " line 2 (frame 2"));
    script->Uninstall();
}

TEST_F(InputScriptTest, LinesAfterAnAfterCountFromTheFrameItsLineWasLoggedIn) {
    auto script = InputScript::FromText(
        "frame 2 expect Title\n"
        "seconds 1 after Farm\n"
        "frame 0 press Dash\n"
        "frame 3 press Jump\n"
        "seconds 0.1 press Use\n"
        "frame 50 after Town\n"
        "frame 2 press Talk\n");
    ASSERT_EQ(script->errorCount(), 0);
    script->Install();
    // The farm's line before the title's does not count: the after looks past the line the
    // expect found.
    Log::Info("Farm");
    Tick(1, 0.02);
    Log::Info("Title");
    Tick(2, 0.02);
    EXPECT_EQ(script->baseFrame(1), -1);
    Log::Info("Farm");  // logged in frame 3
    const auto down = DownFrames({"Dash", "Jump", "Use", "Talk"}, 12, 0.02, [](int frame) {
        if (frame == 5) Log::Info("Town: the square");  // logged in frame 3 + 5
    });
    EXPECT_EQ(script->baseFrame(1), 3);
    EXPECT_EQ(script->baseFrame(5), 8);
    // Dash at the first frame after the farm's, Jump 3 frames on, Use 0.1 s (5 frames) on, Talk
    // 2 frames past the town's line; counted from frame 3.
    EXPECT_EQ(down, (std::vector<int>{1, 3, 5, 7}));
    EXPECT_FALSE(script->stuck());
    EXPECT_TRUE(script->finished());
    script->Uninstall();
}

TEST_F(InputScriptTest, AnAfterWhoseLineIsNotLoggedByItsDeadlineIsStuck) {
    auto script = InputScript::FromText(
        "frame 10 after Farm\n"
        "seconds 0.1 after Town\n"
        "frame 0 press Dash\n",
        "walk.txt");
    script->Install();
    LogCapture log;
    Tick(4);
    Log::Info("Farm");  // frame 4: the town's deadline is 0.1 s (5 frames) later
    Tick(4);
    Log::Info("Square");
    EXPECT_FALSE(script->stuck());
    Tick(1);
    EXPECT_TRUE(script->stuck());
    EXPECT_TRUE(script->finished());
    Log::Info("Town");
    Tick(2);
    EXPECT_FALSE(InputMapper::Get().GetButton("Dash"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Stuck at walk.txt line 2 (frame 9, second 0, in no scene): no line \"Town\" was printed "
                             "in time; the last was \"Square\""));
    script->Uninstall();
}

TEST_F(InputScriptTest, LinesShiftedBackByTheFoundLinesTimeFallOnTheFramesTheyFellOnBefore) {
    // Times in hundredths of a second, the frames 1/60 s long: a found line logged in a frame
    // whose number is a multiple of 3 is logged at a whole number of hundredths.
    const int times[] = {1000, 1001, 1005, 1999, 2000, 3335, 6000, 12345};
    const int actions = static_cast<int>(std::size(times));
    auto hundredths = [](int value) {
        return std::to_string(value / 100) + "." + (value % 100 < 10 ? "0" : "") + std::to_string(value % 100);
    };
    std::vector<std::string> names;
    for (int i = 0; i < actions; ++i) names.push_back("Action" + std::to_string(i));
    for (const int foundFrame : {3, 45, 87, 597}) {
        const int foundAt = foundFrame * 100 / 60;  // exact: the frame is a multiple of 3
        std::string before, after = "seconds 30 after Farm\n";
        for (int i = 0; i < actions; ++i) {
            before += "seconds " + hundredths(times[i]) + " press " + names[i] + "\n";
            after += "seconds " + hundredths(times[i] - foundAt) + " press " + names[i] + "\n";
        }
        before += "frame 6100 press Last\n";
        after += "frame " + std::to_string(6100 - foundFrame) + " press Last\n";
        names.push_back("Last");
        std::vector<std::vector<int>> runs;
        for (const std::string* text : {&before, &after}) {
            engine::Engine::Reset();
            InputMapper::Get().Reset();
            auto script = InputScript::FromText(*text);
            script->Install();
            runs.push_back(DownFrames(names, 7500, 1.0 / 60, [&](int frame) {
                if (frame == foundFrame) Log::Info("Farm");
            }));
            script->Uninstall();
        }
        names.pop_back();
        EXPECT_EQ(runs[0], runs[1]) << "the farm's line logged in frame " << foundFrame;
        EXPECT_EQ(runs[0].back(), 6100);
    }
}
