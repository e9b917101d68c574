#include "core/utils/InformationNote.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Utils {

void InformationNote::Configure(const engine::ConfigNode& fields) {
    isReady = fields.Bool("isReady", isReady);
    TextInfo = fields.String("TextInfo", TextInfo);
    spaceMessage = fields.String("spaceMessage", spaceMessage);
}

void InformationNote::Awake() {
    SetEnabled(false);
}

HOLLOWMERE_REGISTER_COMPONENT(InformationNote)

}  // namespace BrindleMark::Utils
