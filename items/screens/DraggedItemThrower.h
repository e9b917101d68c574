#pragma once

#include "platform/engine/Math.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {
class CameraProjection;
}

// Throws a dragged item onto the ground near the player, towards the pointer: the item leaves
// its own inventory first and only what left it lands, on a drop position picked at random;
// without a free position it stays. Returns what landed (None when nothing did).
engine::InvItemInfo ThrowDraggedItemOut(const engine::InvItemInfo& dragged, engine::Vector2 pointer,
                                        const engine::CameraProjection* camera);

// The camera the screens' drags measure against: the one on the object tagged "MainCamera".
engine::CameraProjection* MainCameraProjection();
