#include "platform/engine/Concat.h"

namespace engine::detail {

std::string ConcatJoin(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string out;
    out.reserve(size);
    for (const std::string_view part : parts) out.append(part);
    return out;
}

}  // namespace engine::detail
