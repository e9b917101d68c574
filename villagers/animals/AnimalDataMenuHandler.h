#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AnimalEntry;

// The animal data screen's content: the record it shows.
class AnimalDataMenuHandler : public engine::Component {
public:
    void SetAnimalData(AnimalEntry& animalEntry);
    AnimalEntry* animalEntry() const { return animalEntry_.get(); }

private:
    engine::Ref<AnimalEntry> animalEntry_;
};
