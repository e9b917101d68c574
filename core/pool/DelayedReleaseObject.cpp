#include "core/pool/DelayedReleaseObject.h"

DelayedReleaseObject::DelayedReleaseObject(engine::Ref<engine::GameObject> gameObject, float time)
    : m_gameObject(std::move(gameObject)), m_delay(time) {}
