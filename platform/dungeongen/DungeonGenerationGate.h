#pragma once

namespace engine {

// What the game tells the layout generator about props: while this says no, no random-pick prop
// places anything (a level rebuilt from a record brings its own objects).
class DungeonGenerationGate {
public:
    virtual ~DungeonGenerationGate() = default;
    virtual bool MayPlaceProps() const = 0;
};

}  // namespace engine
