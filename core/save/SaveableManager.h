#pragma once

#include "core/events/Subscriptions.h"
#include "core/save/SaveableBase.h"
#include "core/utils/Singleton.h"

// The set-up every saveable manager shares: the one instance takes its ID from its object's
// GenerateGUID and an empty record when created, is in the save registry while enabled, and
// holds the hub and bus subscriptions it makes in Subscribe only while enabled. Base is
// SaveableBase or one of its refinements (PerSceneSaveableBase). An override of Awake,
// OnEnable or OnDisable calls this one first.
template <class T, class Base = SaveableBase>
class SaveableManager : public BrindleMark::Utils::Singleton<T>, public Base {
public:
    void Awake() override {
        BrindleMark::Utils::Singleton<T>::Awake();
        if (!this->IsTheInstance()) return;
        if (!this->BeginRecord(*this)) OnNoUniqueID();
    }

    // A second instance is going at the end of the frame; it must not be saved meanwhile.
    void OnEnable() override {
        if (!this->IsTheInstance() || this->InRegistry()) return;
        this->RegisterWhileEnabled();
        Subscribe(subscriptions);
    }

    void OnDisable() override {
        if (!this->InRegistry()) return;
        this->DeregisterWhenDisabled();
        subscriptions.Clear();
    }

protected:
    // The manager's own line (or fallback ID) for an object without a GenerateGUID ID.
    virtual void OnNoUniqueID() = 0;
    // The hub and bus events the manager listens to while enabled.
    virtual void Subscribe(Subscriptions& /*to*/) {}

    Subscriptions subscriptions;
};
