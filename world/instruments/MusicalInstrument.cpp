/*
 * Loads an instrument's recorded notes from its content fields when it is configured.
 */
#include "world/instruments/MusicalInstrument.h"

#include "platform/engine/Content.h"

void MusicalInstrument::Configure(const engine::ConfigNode& fields) {
    savedNotes = fields.String("savedNotes");
}
HOLLOWMERE_REGISTER_COMPONENT(MusicalInstrument)
