/*
 * Runs the unique ID step when the component wakes and reports saved text that cannot be read.
 */
#include "world/buildables/savers/BuildableInfoSaver.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void BuildableInfoSaver::Awake() {
    // A subclass with its own Awake must call this one, or the step is skipped.
    FindGenerateGUID(*this);
}

void BuildableInfoSaver::LogUnreadable(const std::string& error) const {
    engine::Log::Warning(SaverName() + " on " + gameObject().name() + ": the saved state is not readable (" + error +
                         "); the object keeps its state");
}
