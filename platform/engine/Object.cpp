#include "platform/engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : alive_(std::make_shared<bool>(true)), instanceId_(nextInstanceId++) {}

Object::~Object() {
    *alive_ = false;
}

}  // namespace engine
