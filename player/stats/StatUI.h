#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine::ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui

namespace BrindleMark::Stats {

class SO_CharacterStat;

// One stat's row of the stats page: icon, name, current/maximum and a bar.
class StatUI : public engine::Component {
public:
    static constexpr float kFrameBorder = 4;

    // Object paths: "icon", "statName", "value", "statImageRectTr", "statImage", "statParentObject".
    void Configure(const engine::ConfigNode& fields) override;

    void UpdateInfo(int32_t current, int32_t max, const SO_CharacterStat& stat);

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::TextLabel> statName;
    engine::Ref<engine::ui::TextLabel> value;
    engine::Ref<engine::ui::RectTransform> statImageRectTr;
    engine::Ref<engine::ui::Image> statImage;
    engine::Ref<engine::ui::RectTransform> statParentObject;

private:
    bool initialized = false;
};

}  // namespace BrindleMark::Stats
