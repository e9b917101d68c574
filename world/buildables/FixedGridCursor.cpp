/*
 * Fills the fixed cursor's cell and rotation from content fields; a rotation that is absent or
 * does not parse leaves the current one, and the latter is logged.
 */
#include "world/buildables/FixedGridCursor.h"

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

void FixedGridCursor::Configure(const engine::ConfigNode& fields) {
    cell = fields.Vec3Int("cell", cell);
    if (fields.Has("rotation")) {
        const std::string text = fields.String("rotation");
        if (const auto parsed = TryParseDirection(text))
            rotation = *parsed;
        else
            engine::Log::Error("FixedGridCursor: \"" + text + "\" is no direction; the cursor keeps None");
    }
}

HOLLOWMERE_REGISTER_COMPONENT(FixedGridCursor)
