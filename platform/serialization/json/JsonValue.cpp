#include "platform/serialization/json/JsonValue.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::json {

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (std::size_t i = keys_.size(); i-- > 0;)
        if (keys_[i] == key) return &children_[i];
    return nullptr;
}

std::string_view JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "true or false";
        case Kind::Integer:
        case Kind::Unsigned:
            return "a whole number";
        case Kind::Float:
            return "a number";
        case Kind::String:
            return "text";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "an unknown value";
}

namespace {

std::string NumberText(const JsonValue& json) {
    switch (json.GetKind()) {
        case JsonValue::Kind::Integer:
            return std::to_string(json.AsInteger());
        case JsonValue::Kind::Unsigned:
            return std::to_string(json.AsUnsigned());
        default:
            return json.Text();
    }
}

std::string OutOfRange(const JsonValue& json, std::string_view range) {
    return "value " + NumberText(json) + " is out of range (" + std::string(range) + ")";
}

template <class Real>
bool ReadNonFinite(const JsonValue& json, Real& out) {
    const std::string& text = json.Text();
    if (text == "NaN")
        out = std::numeric_limits<Real>::quiet_NaN();
    else if (text == "Infinity")
        out = std::numeric_limits<Real>::infinity();
    else if (text == "-Infinity")
        out = -std::numeric_limits<Real>::infinity();
    else
        return false;
    return true;
}

// 2^63: the first double beyond every int64.
constexpr double kTwoPow63 = 9223372036854775808.0;

// A whole double as a 64-bit value; Signed picks the target range.
template <bool Signed, class Out>
bool WholeDouble(const JsonValue& json, Out& out, const std::string& range, std::string& problem) {
    const double d = json.AsDouble();
    if (d != std::trunc(d)) {
        problem = json.Mismatch("a whole number");
        return false;
    }
    const bool inRange = Signed ? (d >= -kTwoPow63 && d < kTwoPow63) : (d >= 0 && d < 2 * kTwoPow63);
    if (!inRange) {
        problem = OutOfRange(json, range);
        return false;
    }
    out = static_cast<Out>(d);
    return true;
}

}  // namespace

std::string JsonValue::Mismatch(std::string_view expected) const {
    std::string text = "expected " + std::string(expected) + ", found " + std::string(KindName(kind_));
    if (kind_ == Kind::Float) text += " (" + text_ + ")";
    return text;
}

bool JsonValue::GetInteger(std::int64_t lo, std::int64_t hi, std::int64_t& out, std::string& problem) const {
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    std::int64_t value = 0;
    switch (kind_) {
        case Kind::Integer:
            value = integer_;
            break;
        case Kind::Unsigned:
            if (unsigned_ > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                problem = OutOfRange(*this, range);
                return false;
            }
            value = static_cast<std::int64_t>(unsigned_);
            break;
        case Kind::Float:
            if (!WholeDouble<true>(*this, value, range, problem)) return false;
            break;
        default:
            problem = Mismatch("a whole number");
            return false;
    }
    if (value < lo || value > hi) {
        problem = OutOfRange(*this, range);
        return false;
    }
    out = value;
    return true;
}

bool JsonValue::GetUnsigned(std::uint64_t hi, std::uint64_t& out, std::string& problem) const {
    const std::string range = "0.." + std::to_string(hi);
    std::uint64_t value = 0;
    switch (kind_) {
        case Kind::Integer:
            if (integer_ < 0) {
                problem = OutOfRange(*this, range);
                return false;
            }
            value = static_cast<std::uint64_t>(integer_);
            break;
        case Kind::Unsigned:
            value = unsigned_;
            break;
        case Kind::Float:
            if (!WholeDouble<false>(*this, value, range, problem)) return false;
            break;
        default:
            problem = Mismatch("a whole number");
            return false;
    }
    if (value > hi) {
        problem = OutOfRange(*this, range);
        return false;
    }
    out = value;
    return true;
}

bool JsonValue::GetFloat(float& out, std::string& problem) const {
    switch (kind_) {
        case Kind::Integer:
            out = static_cast<float>(integer_);
            return true;
        case Kind::Unsigned:
            out = static_cast<float>(unsigned_);
            return true;
        case Kind::Float: {
            const auto result = std::from_chars(text_.data(), text_.data() + text_.size(), out);
            if (result.ec == std::errc() && result.ptr == text_.data() + text_.size()) return true;
            if (result.ec == std::errc::result_out_of_range && std::fabs(double_) < 1.0) {
                out = static_cast<float>(double_);  // underflow: zero or a subnormal
                return true;
            }
            problem = OutOfRange(*this, "a float");
            return false;
        }
        case Kind::String:
            if (ReadNonFinite(*this, out)) return true;
            break;
        default:
            break;
    }
    problem = Mismatch("a number");
    return false;
}

bool JsonValue::GetDouble(double& out, std::string& problem) const {
    if (IsNumber()) {
        out = double_;
        return true;
    }
    if (kind_ == Kind::String && ReadNonFinite(*this, out)) return true;
    problem = Mismatch("a number");
    return false;
}

// Builds the tree from nlohmann's event parser, which is iterative, so the depth check here is
// the only thing standing between the input and the tree's recursion.
class JsonTreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonTreeBuilder(JsonValue& root) : root_(root) {}

    const std::string& Error() const { return error_; }

    bool null() override {
        Add(JsonValue::Kind::Null);
        return true;
    }
    bool boolean(bool value) override {
        Add(JsonValue::Kind::Bool)->bool_ = value;
        return true;
    }
    bool number_integer(number_integer_t value) override {
        JsonValue* v = Add(JsonValue::Kind::Integer);
        v->integer_ = value;
        v->double_ = static_cast<double>(value);
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        JsonValue* v = Add(JsonValue::Kind::Unsigned);
        v->unsigned_ = value;
        v->double_ = static_cast<double>(value);
        return true;
    }
    bool number_float(number_float_t value, const string_t& text) override {
        JsonValue* v = Add(JsonValue::Kind::Float);
        v->double_ = value;
        v->text_ = text;
        return true;
    }
    bool string(string_t& value) override {
        Add(JsonValue::Kind::String)->text_ = std::move(value);
        return true;
    }
    bool binary(binary_t&) override {
        error_ = "binary values are not JSON";
        return false;
    }
    bool start_object(std::size_t) override { return Open(JsonValue::Kind::Object); }
    bool key(string_t& key) override {
        pendingKey_ = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue::Kind::Array); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error_ = WithoutExceptionTag(e.what());
        return false;
    }

private:
    // Appending only ever happens to the innermost open container, so the pointers to the
    // enclosing ones stay valid.
    JsonValue* Add(JsonValue::Kind kind) {
        JsonValue* target = &root_;
        if (!open_.empty()) {
            JsonValue& parent = *open_.back();
            if (parent.kind_ == JsonValue::Kind::Object) parent.keys_.push_back(std::move(pendingKey_));
            parent.children_.emplace_back();
            target = &parent.children_.back();
        }
        target->kind_ = kind;
        return target;
    }

    bool Open(JsonValue::Kind kind) {
        if (static_cast<int>(open_.size()) >= kMaxDepth) {
            error_ = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        open_.push_back(Add(kind));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    static std::string WithoutExceptionTag(const char* what) {
        const std::string_view text(what);
        const std::size_t tagEnd = text.find("] ");
        return std::string(tagEnd == std::string_view::npos ? text : text.substr(tagEnd + 2));
    }

    JsonValue& root_;
    std::vector<JsonValue*> open_;
    std::string pendingKey_;
    std::string error_;
};

bool ParseJson(std::string_view text, JsonValue& root, std::string& error) {
    root = JsonValue();
    JsonTreeBuilder builder(root);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    if (!ok) error = builder.Error().empty() ? "malformed JSON" : builder.Error();
    return ok;
}

}  // namespace engine::json
