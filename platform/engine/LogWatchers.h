#pragma once

#include "platform/engine/Log.h"

namespace engine {

// Watchers see every line of the log as it is written, whatever the sink (a script checking
// what the run printed); called on the writing thread.
class LogWatchers {
public:
    // The number removes the watcher again.
    static int Add(Log::Sink watcher);
    static void Remove(int id);
};

}  // namespace engine
