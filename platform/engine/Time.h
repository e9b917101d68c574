#pragma once

namespace engine {

// Frame time as the game reads it. The engine's frame loop writes it.
struct TimeState {
    double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, realtime = 0;
    double timeScale = 1, fixedDelta = 0.02, fixedAccumulator = 0, fixedTime = 0;
    int frameCount = 0;
    long fixedStepCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime() { return static_cast<float>(s.delta); }
    static float unscaledDeltaTime() { return static_cast<float>(s.unscaledDelta); }
    static float time() { return static_cast<float>(s.time); }
    static double timeAsDouble() { return s.time; }
    static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
    static double realtimeSinceStartupAsDouble() { return s.realtime; }
    static float timeScale() { return static_cast<float>(s.timeScale); }
    static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return static_cast<float>(s.fixedDelta); }
    static void SetFixedDeltaTime(float step) { s.fixedDelta = step; }
    static int frameCount() { return s.frameCount; }
    static bool inFixedTimeStep() { return s.inFixedStep; }
    static long fixedStepCount() { return s.fixedStepCount; }

private:
    friend class Engine;
    using State = TimeState;
    static inline State s{};
};

}  // namespace engine
