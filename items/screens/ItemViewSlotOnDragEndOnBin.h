#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class CameraProjection;
class InvDragHandler;
class InvHotbar;
struct InvDragEventData;
namespace ui {
class Image;
}
}  // namespace engine

// The bin button: lit while a drag moves (off again within six frames of the last movement),
// and a drag let go on the object "ButtonInventoryBin" throws the item onto the ground near
// the player; the bin destroys nothing. Fields: "dragHandler", "hotbar", "imageBin", "cam".
class ItemViewSlotOnDragEndOnBin : public engine::Component {
public:
    static constexpr const char* kBinName = "ButtonInventoryBin";
    static constexpr int kHighlightFrames = 5;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Ref<engine::InvDragHandler> dragHandler;
    engine::Ref<engine::InvHotbar> hotbar;
    engine::Ref<engine::ui::Image> imageBin;
    engine::Ref<engine::CameraProjection> cam;
    int frameNumber = -1000;

private:
    void SetHighlight(bool on);

    int ended_ = 0, endedWithoutTarget_ = 0, moved_ = 0;
};
