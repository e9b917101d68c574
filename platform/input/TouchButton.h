#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// An on-screen button of the virtual controller: while its object is active, a finger on its
// screen area holds the action of its target element (the input configuration names it).
class TouchButton : public Component {
public:
    // "targetElementId", "area" [x, y, width, height] in screen pixels.
    void Configure(const ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int targetElementId() const { return targetElementId_; }
    // Takes effect at once; a finger holding the button lets go of it.
    void SetTargetElementId(int id);
    const Rect& area() const { return area_; }

    using Listener = std::function<void()>;
    int AddButtonDownListener(Listener listener);
    int AddButtonUpListener(Listener listener);
    void RemoveListener(int id);

private:
    struct Entry {
        int id;
        bool down;
        Listener call;
    };
    std::string ControlName() const;
    void Register();
    void Unregister();
    void Tell(bool down);

    int targetElementId_ = 0;
    Rect area_{};
    bool registered_ = false;
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
