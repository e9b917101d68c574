#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;
namespace ui {
class TextLabel;
}

// Tells the player what came into an inventory: while listening, each add shows "+N Name" (the
// item's displayed name) on its label for a few seconds of real time, newest last. It listens
// only when told to, so loading a save (which refills the inventory) can pass in silence; what
// the inventory starts with is no pick-up either.
// Fields: "inventory" (path; default this object's), "label" (path of a TextLabel, optional),
// "shownSeconds" (default 3), "maxLines" (default 4).
class InvInventoryMonitor : public Component {
public:
    struct Notice {
        std::string text;
        float shownUntil = 0;
    };

    void SetInventory(InvInventory* inventory);
    void SetLabel(ui::TextLabel* label);
    void StartListening();
    void StopListening();
    bool IsListening() const { return handle_ != 0; }
    const std::deque<Notice>& Notices() const { return notices_; }

    // Raised for each add heard, after its notice is shown.
    InvCallbackList<const InvItemInfo&> OnItemAdded;

    void Configure(const ConfigNode& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Added(const InvItemInfo& added);
    void Show();

    Ref<InvInventory> inventory_;
    Ref<ui::TextLabel> label_;
    float shownSeconds_ = 3;
    int32_t maxLines_ = 4;
    InvEventBus::Handle handle_ = 0;
    const void* listenedScope_ = nullptr;
    std::deque<Notice> notices_;
};

}  // namespace engine
