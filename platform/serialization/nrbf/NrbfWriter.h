#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/serialization/nrbf/Result.h"
#include "platform/serialization/nrbf/Value.h"

namespace engine::nrbf {

struct WriteOptions {
    size_t maxDepth = 64;      // longest chain of nested objects the graph may have
    size_t expectedBytes = 0;  // room taken for the stream up front, when the caller can tell
    // Set by a caller that built the graph itself without cycles and within maxDepth: the
    // check for both is then skipped.
    bool graphKnownSound = false;
};

// Writes an object graph the way .NET's binary formatter lays it out: the root first, then the
// objects it refers to in the order they were first met; each library and each distinct string
// once; full class metadata for the first instance of a class and a ClassWithId record for later
// ones; structs (value-type instances) in place, everything else by reference.
class NrbfWriter {
public:
    explicit NrbfWriter(WriteOptions options = {}) : options_(options) {}

    // The whole stream, from the serialization header to the message end.
    Result<std::vector<uint8_t>> Write(const Value& root) const;

private:
    WriteOptions options_;
};

}  // namespace engine::nrbf
