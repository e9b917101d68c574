#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "support/TestPaths.h"

namespace testsupport {

// A fresh engine per test, stepped at a fixed frame time.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Content::ClearRegistered();
        engine::Content::SetRoot(testsupport::TestDataDir() + "/content");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Content::ClearRegistered();
    }

    static void Tick(int frames = 1, double seconds = 0.02) {
        for (int i = 0; i < frames; ++i) engine::Engine::Get().Tick(seconds);
    }

    // One frame with the button down, then one with it up.
    static void Tap(std::string_view action, double seconds = 0.02) {
        engine::InputMapper::Get().SetButton(action, true);
        Tick(1, seconds);
        engine::InputMapper::Get().SetButton(action, false);
    }

    // Steps frames until the operation is done, at most a bounded number.
    static bool TickUntilDone(const std::shared_ptr<engine::AsyncOperation>& op, int maxFrames = 20) {
        for (int i = 0; i < maxFrames && op && !op->isDone(); ++i) Tick();
        return op && op->isDone();
    }
};

}  // namespace testsupport
