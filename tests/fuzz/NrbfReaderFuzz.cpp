#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/serialization/nrbf/NrbfReader.h"
#include "platform/serialization/nrbf/NrbfWriter.h"

namespace {

using namespace engine::nrbf;

// The budget error is the one way a rewritten stream may legitimately fail where the original
// passed: structs referred to from two places are written out twice.
bool IsBudgetError(const std::string& error) {
    return error.find("members and elements") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const NrbfReader reader;
    const auto read = reader.Read(std::span<const uint8_t>(data, size));
    if (!read.IsOk()) {
        if (read.Error().empty()) __builtin_trap();
        return 0;
    }
    // Whatever the reader takes, the writer either refuses with a reason or writes a stream the
    // reader takes again.
    const auto written = NrbfWriter().Write(read.Get());
    if (!written.IsOk()) {
        if (written.Error().empty()) __builtin_trap();
        return 0;
    }
    const auto again = reader.Read(written.Get());
    if (!again.IsOk() && !IsBudgetError(again.Error())) __builtin_trap();
    return 0;
}
