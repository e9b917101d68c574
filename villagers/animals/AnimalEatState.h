#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "villagers/animals/AnimalState.h"

class AnimalTroughBuildableItem;

// Eats one unit of the kind's food from the trough the walk chose, for 5 to 7 seconds; a hit
// that does not kill sends the animal walking.
class AnimalEatState : public AnimalState {
public:
    static constexpr float MIN_CHANGE_STATE_AFTER = 5.0f;
    static constexpr float MAX_CHANGE_STATE_AFTER = 7.0f;

    float lastTime = 0;
    float changeStateAfter = 0;
    engine::Ref<AnimalTroughBuildableItem> animalTrough;
    engine::Ref<Animal> animal;

    void Init(Animal& animal) override;
    void UpdateState(Animal& animal) override;
    void OnEnter(Animal& animal) override;
    void OnExit(Animal& animal) override;
    void StopEating();

    // The troughs standing in the loaded scenes, placed ones in the buildable manager's order,
    // then those authored with the scene (which the manager does not index).
    static std::vector<AnimalTroughBuildableItem*> PlacedTroughs();
    static bool IsPlaced(const AnimalTroughBuildableItem* trough);

    void OnDestroy() override;

private:
    void Unsubscribe();
    engine::Ref<Animal> subscribedTo_;
};
