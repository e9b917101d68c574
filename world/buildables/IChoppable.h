#pragma once

#include <string>

#include "core/events/EventPayloads.h"
#include "core/types/IHitter.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

// Something a tool acts on.
class IToolRespondent {
public:
    virtual ~IToolRespondent() = default;
    virtual engine::GameObject& GetGameObject() = 0;
};

// Something a tool may remove; the tool asks CanBeChopped first and shows the message when not.
class IChoppable : public IToolRespondent {
public:
    virtual bool CanBeChopped() const = 0;
    virtual std::string CantBeUsedByToolMessage() const = 0;
    virtual void Chop(int damage, const MovementInfo& movementInfo, IHitter* hitter) = 0;
    virtual engine::Vector3 GetClosestToPlayerPoint(const engine::Vector3& playerPosition) const = 0;
};
