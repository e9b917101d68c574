#pragma once

#include "core/utils/DontDestroyOnLoadManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::Utils {

// Gives a manager class its one live instance. A second instance destroys its own object
// at the end of the frame; an override of Awake calls this one first.
template <class T>
class Singleton : public engine::Component {
public:
    // None before the creation step ran and once the instance was destroyed.
    static T* Instance() { return instance_.get(); }

protected:
    void Awake() override {
        if (instance_) {
            engine::Destroy(&gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        DontDestroyOnLoadManager::DontDestroyOnLoad(&gameObject());
    }

    void OnDestroy() override {
        if (instance_.get() == this) instance_.reset();
    }

    bool IsTheInstance() const { return instance_.get() == this; }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace BrindleMark::Utils
