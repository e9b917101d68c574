#pragma once

#include <string>
#include <utility>

namespace BrindleMark::NPC::Dialogue {

// One authored conversation; the conversant runs it.
class Dialogue {
public:
    explicit Dialogue(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace BrindleMark::NPC::Dialogue
