#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvItemViewModule;

// The description panel of item screens: the item info the selection shows, drawn by the
// panel's own steps and by the view modules under it (inactive ones included).
class InvItemDescription : public Component {
public:
    const InvItemInfo& CurrentItemInfo() const { return itemInfo_; }
    // Shows info; None clears.
    void SetValue(const InvItemInfo& info);
    void Clear();

    // Finds the modules; nothing when done before unless forced.
    virtual void Initialize(bool force);
    bool IsInitialized() const { return initialized_; }
    std::vector<InvItemViewModule*> Modules() const;

    void Awake() override;

protected:
    // Hands the current item info to every module.
    virtual void OnSetValue();
    // Clears every module.
    virtual void OnClear();

private:
    InvItemInfo itemInfo_;
    std::vector<Ref<InvItemViewModule>> modules_;
    bool initialized_ = false;
};

}  // namespace engine
