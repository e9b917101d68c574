#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/ui/EventInterfaces.h"

namespace engine {

class InvItemView;
class InvItemViewSlotContainer;

// One slot of an item screen: shows an item info through the item view on its object and
// hands the pointer's clicks, selections and drags to its container and the screen's drag
// handler. Its index is its place among the container's slots.
class InvItemViewSlot : public Component,
                        public ui::IPointerClickHandler,
                        public ui::ISelectHandler,
                        public ui::IBeginDragHandler,
                        public ui::IDragHandler,
                        public ui::IEndDragHandler {
public:
    int32_t Index() const { return index_; }
    InvItemViewSlotContainer* Container() const;
    const InvItemInfo& ItemInfo() const { return itemInfo_; }
    void SetItemInfo(const InvItemInfo& info);

    // Raised on this slot only: a click, and a drag's begin and end.
    InvCallbackList<InvItemViewSlot&> OnClick;
    InvCallbackList<InvItemViewSlot&> OnBeginDragging;
    InvCallbackList<InvItemViewSlot&> OnEndDragging;

    void OnPointerClick(ui::PointerEventData& eventData) override;
    void OnSelect(ui::BaseEventData& eventData) override;
    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;

private:
    friend class InvItemViewSlotContainer;
    InvItemViewSlotContainer* container_ = nullptr;
    int32_t index_ = -1;
    InvItemInfo itemInfo_;
};

}  // namespace engine
