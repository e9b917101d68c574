#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The pool error: a configuration fault of the pools, raised after its message was logged.
class ObjectPoolException : public std::runtime_error {
public:
    explicit ObjectPoolException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
