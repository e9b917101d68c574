/*
 * Draws one item info by passing it to a set of modules for the icon, amount and name. The view
 * finds its modules on first use and sends each of them either SetValue or Clear. Each module
 * takes its image or label from the configuration, falls back in Awake to one on its own object,
 * and does nothing if it has neither.
 */
#include "platform/inventory/InvItemView.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvAttribute.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvTextLocalizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace engine {

void InvItemView::SetValue(const InvItemInfo& info) {
    if (info.IsNone()) {
        Clear();
        return;
    }
    itemInfo_ = info;
    for (InvItemViewModule* module : Modules()) module->SetValue(info);
}

void InvItemView::Clear() {
    itemInfo_ = InvItemInfo::None();
    for (InvItemViewModule* module : Modules()) module->Clear();
}

// modules_ holds references that can go dead, so live_ is rebuilt from the living ones on each
// call. The returned reference is to that shared buffer; don't keep it past the next call.
const std::vector<InvItemViewModule*>& InvItemView::Modules() {
    if (!modulesFound_) RefreshModules();
    live_.clear();
    for (const Ref<InvItemViewModule>& module : modules_)
        if (module) live_.push_back(module.get());
    return live_;
}

void InvItemView::RefreshModules() {
    modules_.clear();
    for (InvItemViewModule* module : gameObject().GetComponentsInChildren<InvItemViewModule>(true))
        modules_.emplace_back(module);
    modulesFound_ = true;
}

void InvItemViewIcon::Configure(const ConfigNode& fields) {
    fields.Reference("image", image_);
    attribute_ = fields.String("attribute", attribute_);
}

void InvItemViewIcon::Awake() {
    if (!image_) image_ = GetComponent<ui::Image>();
}

void InvItemViewIcon::SetValue(const InvItemInfo& info) {
    ui::Image* image = image_.get();
    if (!image) return;
    // The attribute must exist, be of the Sprite type and hold a non-empty path. Anything else
    // clears the image, so a reused view doesn't keep the previous item's icon.
    const InvAttributeValue* icon = info.Item() ? info.Item()->FindAttribute(attribute_) : nullptr;
    const std::string* path = icon && icon->type() == InvAttributeType::Sprite ? icon->As<std::string>() : nullptr;
    if (!path || path->empty()) {
        Clear();
        return;
    }
    image->SetSprite(*path);
    // Clear disables the image, so it has to be enabled again here.
    image->SetEnabled(true);
}

void InvItemViewIcon::Clear() {
    if (ui::Image* image = image_.get()) {
        image->SetSprite({});
        image->SetEnabled(false);
    }
}

void InvItemViewAmount::Configure(const ConfigNode& fields) {
    fields.Reference("text", text_);
    showOne_ = fields.Bool("showOne", showOne_);
}

void InvItemViewAmount::Awake() {
    if (!text_) text_ = GetComponent<ui::TextLabel>();
}

void InvItemViewAmount::SetValue(const InvItemInfo& info) {
    ui::TextLabel* text = text_.get();
    if (!text) return;
    const int32_t amount = info.IsNone() ? 0 : info.Amount();
    // An amount of 0 gives an empty label, 1 gives "1" only with showOne_, and 2 gives "2".
    text->SetText(amount > 1 || (amount == 1 && showOne_) ? std::to_string(amount) : std::string());
}

void InvItemViewAmount::Clear() {
    if (ui::TextLabel* text = text_.get()) text->SetText({});
}

void InvItemViewName::Configure(const ConfigNode& fields) {
    fields.Reference("text", text_);
}

void InvItemViewName::Awake() {
    if (!text_) text_ = GetComponent<ui::TextLabel>();
}

void InvItemViewName::SetValue(const InvItemInfo& info) {
    ui::TextLabel* text = text_.get();
    if (!text) return;
    if (!info.Item()) {
        Clear();
        return;
    }
    std::string name = InvTextLocalizer::LocalizeItemName(info.Item()->name());
    // An empty result from the localizer means it has no text for this name, so the raw name is
    // shown.
    text->SetText(name.empty() ? info.Item()->name() : std::move(name));
}

void InvItemViewName::Clear() {
    if (ui::TextLabel* text = text_.get()) text->SetText({});
}

HOLLOWMERE_REGISTER_COMPONENT(InvItemView)
HOLLOWMERE_REGISTER_COMPONENT(InvItemViewIcon)
HOLLOWMERE_REGISTER_COMPONENT(InvItemViewAmount)
HOLLOWMERE_REGISTER_COMPONENT(InvItemViewName)

}  // namespace engine
