/*
 * Draws one stat row from a current value, a maximum and the stat's definition. UpdateInfo can be
 * repeated as values change; it skips widgets that are not set, and the icon is assigned on the
 * first call only.
 */
#include "player/stats/StatUI.h"

#include <algorithm>
#include <string>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/stats/SO_CharacterStat.h"

namespace BrindleMark::Stats {

void StatUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("icon", icon);
    fields.Reference("statName", statName);
    fields.Reference("value", value);
    fields.Reference("statImageRectTr", statImageRectTr);
    fields.Reference("statImage", statImage);
    fields.Reference("statParentObject", statParentObject);
}

void StatUI::UpdateInfo(int32_t current, int32_t max, const SO_CharacterStat& stat) {
    if (!initialized) {
        initialized = true;
        if (icon) icon->SetSprite(stat.Icon());
    }
    if (statName) statName->SetText(TextCatalog::Manager::GetText(std::string_view(stat.LocalizationKeyName())));
    // The text shows the raw numbers, while the bar below is clamped: 150 of 100 reads "150/100"
    // beside a full bar.
    if (value) value->SetText(std::to_string(current) + "/" + std::to_string(max));
    if (statImage) statImage->SetColor(stat.StatColor());
    if (statImageRectTr && statParentObject) {
        // A maximum of 0 or less gives an empty bar and avoids the division. With a parent 104
        // wide, 25 of 50 gives 0.5 * (104 - 4) = 50.
        const float fraction =
            max > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
        statImageRectTr->SetWidth(fraction * (statParentObject->width() - kFrameBorder));
    }
}

HOLLOWMERE_REGISTER_COMPONENT(StatUI)

}  // namespace BrindleMark::Stats
