#pragma once

#include <string>
#include <utility>

namespace engine {

// A content template named by its file, as a value distinct from other texts such as pool names.
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    explicit ObjectTemplate(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    bool operator==(const ObjectTemplate&) const = default;

private:
    std::string name_;
};

}  // namespace engine
