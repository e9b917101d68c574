#pragma once

#include "platform/engine/Math.h"

namespace engine {
class InvItemDefinition;
class SpriteRenderer;
}  // namespace engine

// Shared by the machines' visuals: the renderer takes the "Icon" of the definition's default
// item and the colour's red, green and blue, keeping its own alpha. Without the attribute the
// content error is logged and the renderer is left as it was.
void SetSpriteForItemDefinition(engine::SpriteRenderer& renderer, const engine::InvItemDefinition& definition,
                                const engine::Color& color);
