#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// A release scheduled with ObjectPoolManager, counted in game time.
class DelayedReleaseObject {
public:
    DelayedReleaseObject(engine::Ref<engine::GameObject> gameObject, float time);

    engine::GameObject* gameObject() const { return m_gameObject.get(); }
    void SetGameObject(engine::Ref<engine::GameObject> gameObject) { m_gameObject = std::move(gameObject); }
    float Delay() const { return m_delay; }
    void SetDelay(float delay) { m_delay = delay; }
    float CurrentTime() const { return m_currentTime; }
    void SetCurrentTime(float currentTime) { m_currentTime = currentTime; }

private:
    engine::Ref<engine::GameObject> m_gameObject;
    float m_delay = 0;
    float m_currentTime = 0;
};
