#pragma once

#include <string>

#include "platform/engine/Component.h"

// An instrument that keeps a recorded line of note names with the object it sits on.
class MusicalInstrument : public engine::Component {
public:
    // "savedNotes" (optional).
    void Configure(const engine::ConfigNode& fields) override;

    virtual std::string GetNotes() const { return savedNotes; }
    virtual void SetNotes(const std::string& notes) { savedNotes = notes; }

protected:
    std::string savedNotes;
};
