#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/serialization/nrbf/Result.h"
#include "platform/serialization/nrbf/Value.h"

namespace engine::nrbf {

// Decides whether a class (by name and library, empty for the system library) may appear.
using ClassFilter = std::function<bool(const std::string& className, const std::string& library)>;

// A filter that takes exactly the listed (class name, library) pairs.
ClassFilter AcceptOnly(std::vector<std::pair<std::string, std::string>> classes);

// Library names are referred to by id and copied into every layout that names them; the copies
// may add this much to the stream's own size before the stream counts as hostile.
inline constexpr size_t LIBRARY_COPY_ALLOWANCE = size_t{1} << 20;

struct ReadOptions {
    size_t maxDepth = 64;                  // longest chain of nested objects
    size_t maxElements = size_t{1} << 22;  // class members and array elements of the whole graph
    ClassFilter acceptClass;               // asked before an instance of a class is built; empty takes all
};

// Reads a whole stream into the generic model. Every length, count and reference is checked
// against the bytes at hand; forward references are resolved at the end; a reference cycle, a
// graph nested deeper than maxDepth, trailing bytes or a rejected class make the stream invalid.
// Never throws: anything malformed comes back as one error text.
class NrbfReader {
public:
    explicit NrbfReader(ReadOptions options = {}) : options_(std::move(options)) {}

    // The root object of the stream.
    Result<Value> Read(std::span<const uint8_t> bytes) const;

private:
    ReadOptions options_;
};

}  // namespace engine::nrbf
