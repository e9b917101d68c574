#pragma once

#include "platform/engine/Component.h"

class Animal;

// One behaviour of a farm animal's body; the body keeps one component per state and calls the
// current one on its scheduler's frames.
class AnimalState : public engine::Component {
public:
    virtual void Init(Animal& animal) = 0;
    virtual void UpdateState(Animal& animal) = 0;
    virtual void OnEnter(Animal& animal) = 0;
    virtual void OnExit(Animal& animal) = 0;
};
