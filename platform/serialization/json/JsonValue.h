#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// Arrays and objects nested deeper than this are refused while parsing, so untrusted text can
// neither exhaust the stack of a reader that follows it nor build an absurd tree.
inline constexpr int kMaxDepth = 64;

// A parsed JSON document, read-only. Numbers keep the text they were written with, so a float
// field can be parsed at its own precision instead of being rounded twice through double.
class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    Kind GetKind() const { return kind_; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float; }

    bool AsBool() const { return bool_; }
    std::int64_t AsInteger() const { return integer_; }
    std::uint64_t AsUnsigned() const { return unsigned_; }
    double AsDouble() const { return double_; }
    // String: the decoded text. Float: the number exactly as written.
    const std::string& Text() const { return text_; }

    // Typed conversions for a field of the given type; on a mismatch they return false and say
    // why in problem. Whole numbers written as 3.0 are accepted; 3.5 is not.
    bool GetInteger(std::int64_t lo, std::int64_t hi, std::int64_t& out, std::string& problem) const;
    bool GetUnsigned(std::uint64_t hi, std::uint64_t& out, std::string& problem) const;
    // Also accepts the texts "NaN", "Infinity" and "-Infinity". A float is parsed from the
    // written digits: rounding through double first could land on the other float of a near tie.
    bool GetFloat(float& out, std::string& problem) const;
    bool GetDouble(double& out, std::string& problem) const;
    // "expected <expected>, found <what this is>".
    std::string Mismatch(std::string_view expected) const;

    // Array elements, or object member values (paired with Keys()).
    const std::vector<JsonValue>& Children() const { return children_; }
    const std::vector<std::string>& Keys() const { return keys_; }
    // The last member of that name, as most JSON readers resolve duplicates; null when absent.
    const JsonValue* Find(std::string_view key) const;

    // "text", "an array", ...: for error messages.
    static std::string_view KindName(Kind kind);

private:
    friend class JsonTreeBuilder;

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    std::int64_t integer_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0.0;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<JsonValue> children_;
};

// Parses one complete JSON document (nothing but whitespace may follow it). On failure, returns
// false with a readable reason in error and leaves root unspecified. Never throws.
bool ParseJson(std::string_view text, JsonValue& root, std::string& error);

}  // namespace engine::json
