#pragma once

#include <functional>

#include "platform/engine/Math.h"

namespace engine {
class InvItemDefinition;
}

// Where trees put what they drop: single loose items, each flung by its own push.
namespace TreeDrops {

using Sink =
    std::function<void(const engine::InvItemDefinition& definition, const engine::Vector3& position, float force)>;

// One item of the definition at the position, through the scene's loose items.
void DropItem(const engine::InvItemDefinition& definition, const engine::Vector3& position, float force);
// Replaces where drops go (a recorder in tests); an empty sink restores the loose items.
void SetSink(Sink sink);

}  // namespace TreeDrops
