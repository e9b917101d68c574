#pragma once

#include <cstdint>
#include <vector>

#include "core/types/SkillName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvActionButton;
namespace ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace ui
}  // namespace engine
struct SO_SkillData;

namespace BrindleMark::Stats {

class MenuStatsAndSkillsUI;

// One skill's row of the skills page: icon, name, description, level of the top level, one
// mark per level reached, and the experience towards the next level.
class SkillUI : public engine::Component {
public:
    static constexpr float kFrameBorder = 4;

    // Object paths: "icon", "skillName", "skillDescription", "level", "skillImageRectTr",
    // "skillImage", "skillParentObject", "allLevelSlots" (a list), "expValueText", "expText",
    // "actionButton".
    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;

    // A level outside the table shows as its nearest level.
    void UpdateInfo(MenuStatsAndSkillsUI* page, SkillName name, int32_t level, int32_t experience,
                    const SO_SkillData& data);
    void SnapOnSelect();
    engine::InvActionButton* ActionButton() const { return actionButton.get(); }

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::TextLabel> skillName;
    engine::Ref<engine::ui::TextLabel> skillDescription;
    engine::Ref<engine::ui::TextLabel> level;
    engine::Ref<engine::ui::RectTransform> skillImageRectTr;
    engine::Ref<engine::ui::Image> skillImage;
    engine::Ref<engine::ui::RectTransform> skillParentObject;
    std::vector<engine::Ref<engine::ui::Image>> allLevelSlots;
    engine::Ref<engine::ui::TextLabel> expValueText;
    engine::Ref<engine::ui::TextLabel> expText;
    engine::Ref<engine::InvActionButton> actionButton;

private:
    void Unsnap();

    bool initialized = false;
    engine::Ref<MenuStatsAndSkillsUI> controller;
    int selectListener_ = 0;
};

}  // namespace BrindleMark::Stats
