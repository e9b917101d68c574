#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/inventory/InvItemAction.h"
#include "platform/inventory/InvSlotContainerBinding.h"

namespace engine {

class InvActionButton;
class InvDisplayPanel;

// The list of what can be done with the item of a clicked slot: bound to a container, a click
// on one of its slots opens the panel with a button for each action that can act on that item
// (the others are hidden); a button acts once and closes the panel. A click on an empty slot,
// or on an item no action takes, opens nothing.
// Fields: "container" (path of the container to bind to when it starts; else bound like any
// binding), "panel" (path of the InvDisplayPanel; default this object's), "itemUser" (path of the
// acting object, optional), "actions": [{"type": registered action name, "button": path}].
class InvItemActionPanel : public InvSlotContainerBinding {
public:
    struct Entry {
        std::unique_ptr<InvItemAction> action;
        Ref<InvActionButton> button;
        bool available = false;
        int clickHandle = 0;
    };

    void AddAction(std::unique_ptr<InvItemAction> action, InvActionButton* button = nullptr);
    const std::vector<std::unique_ptr<Entry>>& Actions() const { return actions_; }
    void SetPanel(InvDisplayPanel* panel) { panel_ = panel; }
    void SetItemUser(GameObject* user) { itemUser_ = user; }

    // Lists the actions for the slot's item; false (and closed) when none can act.
    bool Open(int32_t slotIndex);
    void Close();
    bool IsOpen() const { return slotIndex_ >= 0; }
    const InvItemInfo& ItemInfo() const { return itemInfo_; }
    // Runs the listed action and closes the panel; false when it was not listed or did not act.
    bool InvokeAction(size_t index);

    void Configure(const ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

protected:
    void OnBind() override;
    void OnUnBind() override;

private:
    void HookButton(Entry& entry);
    void ShowButtons();

    std::vector<std::unique_ptr<Entry>> actions_;
    Ref<InvItemViewSlotContainer> container_;
    Ref<InvDisplayPanel> panel_;
    Ref<GameObject> itemUser_;
    InvItemInfo itemInfo_;
    int32_t slotIndex_ = -1;
    int clickHandle_ = 0;
};

}  // namespace engine
