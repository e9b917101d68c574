#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "player/input/PlayerInput.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlayerInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputMapper::Get().Reset();
        input = GameObject::Create("Player")->AddComponent<PlayerInput>();
    }
    void TearDown() override {
        InputMapper::Get().Reset();
        EngineTest::TearDown();
    }
    PlayerInput* input = nullptr;
};

}  // namespace

TEST_F(PlayerInputTest, RumbleReachesBothMotorsOnlyWithAGamepad) {
    const struct {
        ControllerType controller;
        int reportedType;
        bool rumbles;
    } cases[] = {
        {ControllerType::Keyboard, 0, false},
        {ControllerType::Mouse, 1, false},
        {ControllerType::Joystick, 2, true},
        {ControllerType::Custom, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.controller));
        InputMapper::Get().Reset();
        InputMapper::Get().SetLastActiveController(c.controller);
        Tick();
        EXPECT_EQ(PlayerInput::LastActiveControllerType(), c.reportedType);
        input->SetVibration(0.5f, 0.1f);
        const auto& requests = InputMapper::Get().vibrationRequests();
        if (!c.rumbles) {
            EXPECT_TRUE(requests.empty());
            continue;
        }
        ASSERT_EQ(requests.size(), 2u);
        for (int motor = 0; motor < 2; ++motor) {
            EXPECT_EQ(requests[motor].motor, motor);
            EXPECT_FLOAT_EQ(requests[motor].level, 0.5f);
            EXPECT_FLOAT_EQ(requests[motor].duration, 0.1f);
            EXPECT_FLOAT_EQ(InputMapper::Get().GetVibration(motor), 0.5f);
        }
    }
}
