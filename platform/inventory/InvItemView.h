#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

namespace ui {
class Image;
class TextLabel;
}  // namespace ui

// One part of an item view's picture (icon, amount, name, ...). The view hands every module
// under it the item info it shows; a module draws only its own part.
class InvItemViewModule : public Component {
public:
    // Shows info; None is handed to Clear instead.
    virtual void SetValue(const InvItemInfo& info) = 0;
    virtual void Clear() = 0;
};

// Shows one item info through the modules on its object and its children (inactive ones
// included, so a hidden row is drawn when it shows again).
class InvItemView : public Component {
public:
    const InvItemInfo& ItemInfo() const { return itemInfo_; }
    // Stores info and hands it to every module; None clears them.
    void SetValue(const InvItemInfo& info);
    void Clear();

    // The modules as found on the first draw; RefreshModules looks again (after children change).
    const std::vector<InvItemViewModule*>& Modules();
    void RefreshModules();

private:
    InvItemInfo itemInfo_;
    std::vector<Ref<InvItemViewModule>> modules_;
    std::vector<InvItemViewModule*> live_;
    bool modulesFound_ = false;
};

// The item's icon: the sprite of its "Icon" attribute on an image (configured "image", default
// the image on this object). Cleared, the image is hidden.
class InvItemViewIcon : public InvItemViewModule {
public:
    void SetValue(const InvItemInfo& info) override;
    void Clear() override;
    void Configure(const ConfigNode& fields) override;
    void Awake() override;

private:
    Ref<ui::Image> image_;
    std::string attribute_ = "Icon";
};

// The amount on a label (configured "text", default the label on this object); an amount of
// one shows nothing unless "showOne" is set.
class InvItemViewAmount : public InvItemViewModule {
public:
    void SetValue(const InvItemInfo& info) override;
    void Clear() override;
    void Configure(const ConfigNode& fields) override;
    void Awake() override;

private:
    Ref<ui::TextLabel> text_;
    bool showOne_ = false;
};

// The item's name through the framework's text hook (the name is the key); the name itself
// where the hook has no text.
class InvItemViewName : public InvItemViewModule {
public:
    void SetValue(const InvItemInfo& info) override;
    void Clear() override;
    void Configure(const ConfigNode& fields) override;
    void Awake() override;

private:
    Ref<ui::TextLabel> text_;
};

}  // namespace engine
