#include "platform/engine/ConfigNode.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/BuildContext.h"
#include "platform/engine/Log.h"

namespace engine {

using json = nlohmann::json;

ConfigNode::ConfigNode(const json* node, BuildContext* context, std::string where)
    : node_(node), context_(context), where_(std::move(where)) {}

const json& ConfigNode::Raw() const {
    static const json empty;
    return node_ ? *node_ : empty;
}

bool ConfigNode::IsNull() const {
    return !node_ || node_->is_null();
}

const json* ConfigNode::Field(const std::string& key) const {
    if (!node_ || !node_->is_object()) return nullptr;
    auto it = node_->find(key);
    return it == node_->end() || it->is_null() ? nullptr : &*it;
}

bool ConfigNode::Has(const std::string& key) const {
    return Field(key) != nullptr;
}

void ConfigNode::WrongType(const std::string& key, const char* expected) const {
    Log::Error("Content error in " + where_ + ": field '" + key + "' should be " + expected);
}

namespace {

// A fraction is cut towards zero, as a cast would; a number that no int holds gives nothing.
std::optional<int> WholeNumber(double value) {
    if (!(value > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
          value < static_cast<double>(std::numeric_limits<int>::max()) + 1.0))
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> WholeNumber(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number()) return WholeNumber(value.get<double>());
    return std::nullopt;
}

}  // namespace

int ConfigNode::Int(const std::string& key, int fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    if (f->is_boolean()) return f->get<bool>() ? 1 : 0;
    if (const auto number = WholeNumber(*f)) return *number;
    WrongType(key, "a number");
    return fallback;
}

double ConfigNode::Double(const std::string& key, double fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    if (f->is_number()) return f->get<double>();
    WrongType(key, "a number");
    return fallback;
}

float ConfigNode::Float(const std::string& key, float fallback) const {
    return static_cast<float>(Double(key, fallback));
}

bool ConfigNode::Bool(const std::string& key, bool fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    if (f->is_boolean()) return f->get<bool>();
    if (f->is_number()) return f->get<double>() != 0;
    WrongType(key, "true or false");
    return fallback;
}

std::string ConfigNode::String(const std::string& key, const std::string& fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    if (f->is_string()) return f->get<std::string>();
    WrongType(key, "a text");
    return fallback;
}

namespace {

bool ReadFloats(const json& j, float* out, size_t n) {
    if (j.is_array()) {
        if (j.size() < 2) return false;
        for (size_t i = 0; i < n && i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        static const char* names[] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < n; ++i) {
            auto it = j.find(names[i]);
            if (it != j.end() && it->is_number()) out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

}  // namespace

Vector2 ConfigNode::Vec2(const std::string& key, Vector2 fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    float v[2] = {fallback.x, fallback.y};
    if (!ReadFloats(*f, v, 2)) WrongType(key, "a vector");
    return {v[0], v[1]};
}

Vector3 ConfigNode::Vec3(const std::string& key, Vector3 fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    float v[3] = {fallback.x, fallback.y, fallback.z};
    if (!ReadFloats(*f, v, 3)) WrongType(key, "a vector");
    return {v[0], v[1], v[2]};
}

namespace {

// Reads an [x, y(, z)] list or an {"x", "y", "z"} object into out; false, leaving out partly
// written, when the shape is wrong or a component is not a number an int holds.
bool ReadWholeNumbers(const json& j, int* out, size_t n) {
    static const char* names[] = {"x", "y", "z"};
    if (j.is_array()) {
        if (j.size() < 2) return false;
        for (size_t i = 0; i < n && i < j.size(); ++i) {
            const auto number = WholeNumber(j[i]);
            if (!number) return false;
            out[i] = *number;
        }
        return true;
    }
    if (!j.is_object()) return false;
    for (size_t i = 0; i < n; ++i) {
        const auto it = j.find(names[i]);
        if (it == j.end() || !it->is_number()) continue;
        const auto number = WholeNumber(*it);
        if (!number) return false;
        out[i] = *number;
    }
    return true;
}

}  // namespace

Vector2Int ConfigNode::Vec2Int(const std::string& key, Vector2Int fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    int v[2] = {fallback.x, fallback.y};
    if (ReadWholeNumbers(*f, v, 2)) return {v[0], v[1]};
    WrongType(key, "a vector");
    return fallback;
}

Vector3Int ConfigNode::Vec3Int(const std::string& key, Vector3Int fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    int v[3] = {fallback.x, fallback.y, fallback.z};
    if (ReadWholeNumbers(*f, v, 3)) return {v[0], v[1], v[2]};
    WrongType(key, "a vector");
    return fallback;
}

Color ConfigNode::Colour(const std::string& key, Color fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    Color c = fallback;
    if (f->is_array() && f->size() >= 3) {
        float v[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
        for (size_t i = 0; i < 4 && i < f->size(); ++i)
            if ((*f)[i].is_number()) v[i] = (*f)[i].get<float>();
        c = {v[0], v[1], v[2], v[3]};
    } else if (f->is_object()) {
        c.r = f->value("r", fallback.r);
        c.g = f->value("g", fallback.g);
        c.b = f->value("b", fallback.b);
        c.a = f->value("a", fallback.a);
    } else {
        WrongType(key, "a colour");
    }
    return c;
}

std::vector<int> ConfigNode::IntList(const std::string& key) const {
    std::vector<int> out;
    for (const ConfigNode& n : List(key)) out.push_back(n.AsInt());
    return out;
}

std::vector<float> ConfigNode::FloatList(const std::string& key) const {
    std::vector<float> out;
    for (const ConfigNode& n : List(key)) out.push_back(n.AsFloat());
    return out;
}

std::vector<std::string> ConfigNode::StringList(const std::string& key) const {
    std::vector<std::string> out;
    for (const ConfigNode& n : List(key)) out.push_back(n.AsString());
    return out;
}

ConfigNode ConfigNode::Child(const std::string& key) const {
    return ConfigNode(Field(key), context_, where_ + "." + key);
}

std::vector<ConfigNode> ConfigNode::List(const std::string& key) const {
    std::vector<ConfigNode> out;
    const json* f = Field(key);
    if (!f) return out;
    if (!f->is_array()) {
        WrongType(key, "a list");
        return out;
    }
    for (size_t i = 0; i < f->size(); ++i)
        out.emplace_back(&(*f)[i], context_, where_ + "." + key + "[" + std::to_string(i) + "]");
    return out;
}

int ConfigNode::AsInt(int fallback) const {
    if (!node_ || !node_->is_number()) return fallback;
    if (const auto number = WholeNumber(*node_)) return *number;
    Log::Error("Content error in " + where_ + ": should be a number");
    return fallback;
}

float ConfigNode::AsFloat(float fallback) const {
    if (node_ && node_->is_number()) return node_->get<float>();
    return fallback;
}

std::string ConfigNode::AsString(const std::string& fallback) const {
    if (node_ && node_->is_string()) return node_->get<std::string>();
    return fallback;
}

void ConfigNode::Defer(const std::string& key, const std::string& path, std::function<bool(GameObject*)> assign) const {
    if (!context_) {
        Log::Error("Content error in " + where_ + ": reference '" + key + "' outside a scene or template");
        return;
    }
    context_->pending.push_back({where_ + "." + key, path, std::move(assign)});
}

}  // namespace engine
