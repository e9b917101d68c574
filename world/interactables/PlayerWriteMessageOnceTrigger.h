#pragma once

#include "core/text/WordIDs.h"
#include "platform/engine/Component.h"

// Writes its text to the message log when the player first steps into its area, then switches
// its object off; the next load of the scene arms it again.
class PlayerWriteMessageOnceTrigger : public engine::Component {
public:
    // "wordID": the text key's name.
    void Configure(const engine::ConfigNode& fields) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    BrindleMark::WordIDs wordID{};
};
