#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/serialization/Record.h"
#include "platform/serialization/json/JsonText.h"
#include "platform/serialization/json/JsonValue.h"

// The engine's compact JSON form of plain records (see Record.h for how a record describes its
// fields). Writing: one object per record, members in declaration order, no whitespace.
//   bool            true / false
//   integers        decimal; enums as their underlying integer
//   float, double   shortest round-trip form (JsonText.h)
//   std::string     quoted UTF-8 with JSON escapes
//   std::vector<T>  array
//   records         nested object
//   Vector2/3, Vector2Int/3Int, Color   {"x":..,"y":..,"z":..} / {"r":..,"g":..,"b":..,"a":..}
//   std::optional<T>  the value; when absent, the form of T{}, as the engine writes no nulls:
//                     an absent array is [], an absent text "", an absent record its defaults.
// Reading fills the fields it finds, leaves the others as they are (constructor values for a new
// record), ignores unknown members and accepts null as "absent" for texts, arrays, records and
// optionals. Malformed text, a value of the wrong kind or out of range for its field, or nesting
// deeper than kMaxDepth is an error; the record is then left untouched.
namespace engine::json {

struct ReadResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

namespace detail {

template <class>
inline constexpr bool kUnsupportedField = false;

// The way from the top-level record to a value, kept on the stack and spelled out only for an
// error ("inner.days[2]").
struct PathNode {
    const PathNode* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
    bool isIndex = false;
};

class ReadContext {
public:
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    void Fail(const PathNode* at, std::string_view problem);

private:
    bool failed_ = false;
    std::string error_;
};

template <class T>
void WriteValue(std::string& out, const T& value);

class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : out_(out) {}

    template <class F>
    void operator()(std::string_view name, const F& value) {
        if (!first_) out_ += ',';
        first_ = false;
        AppendString(out_, name);
        out_ += ':';
        WriteValue(out_, value);
    }

private:
    std::string& out_;
    bool first_ = true;
};

template <HasVisit T>
void WriteRecord(std::string& out, const T& record) {
    out += '{';
    FieldWriter writer(out);
    VisitFields(record, writer);
    out += '}';
}

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        AppendBool(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<Underlying>)
            AppendInteger(out, static_cast<std::int64_t>(value));
        else
            AppendUnsigned(out, static_cast<std::uint64_t>(value));
    } else if constexpr (IntegerField<T>) {
        if constexpr (std::is_signed_v<T>)
            AppendInteger(out, value);
        else
            AppendUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (IsStdVector<T>) {
        out += '[';
        bool first = true;
        for (auto&& element : value) {
            if (!first) out += ',';
            first = false;
            WriteValue<typename T::value_type>(out, element);
        }
        out += ']';
    } else if constexpr (IsStdOptional<T>) {
        if (value)
            WriteValue(out, *value);
        else
            WriteValue(out, typename T::value_type{});
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector2Int>) {
        out += "{\"x\":";
        WriteValue(out, value.x);
        out += ",\"y\":";
        WriteValue(out, value.y);
        out += '}';
    } else if constexpr (std::is_same_v<T, Vector3> || std::is_same_v<T, Vector3Int>) {
        out += "{\"x\":";
        WriteValue(out, value.x);
        out += ",\"y\":";
        WriteValue(out, value.y);
        out += ",\"z\":";
        WriteValue(out, value.z);
        out += '}';
    } else if constexpr (std::is_same_v<T, Color>) {
        out += "{\"r\":";
        WriteValue(out, value.r);
        out += ",\"g\":";
        WriteValue(out, value.g);
        out += ",\"b\":";
        WriteValue(out, value.b);
        out += ",\"a\":";
        WriteValue(out, value.a);
        out += '}';
    } else if constexpr (HasVisit<T>) {
        WriteRecord(out, value);
    } else {
        static_assert(kUnsupportedField<T>, "this field type has no JSON form");
    }
}

template <class T>
void ReadValue(const JsonValue& json, T& value, const PathNode* at, ReadContext& context);

class FieldReader {
public:
    FieldReader(const JsonValue& object, const PathNode* at, ReadContext& context)
        : object_(object), at_(at), context_(context) {}

    template <class F>
    void operator()(std::string_view name, F& field) {
        if (context_.Failed()) return;
        const JsonValue* member = object_.Find(name);
        if (member == nullptr) return;
        const PathNode node{at_, name, 0, false};
        ReadValue(*member, field, &node, context_);
    }

private:
    const JsonValue& object_;
    const PathNode* at_;
    ReadContext& context_;
};

template <class N>
void ReadNumber(const JsonValue& json, N& value, const PathNode* at, ReadContext& context) {
    std::string problem;
    if constexpr (std::is_same_v<N, float>) {
        if (json.GetFloat(value, problem)) return;
    } else if constexpr (std::is_same_v<N, double>) {
        if (json.GetDouble(value, problem)) return;
    } else if constexpr (std::is_signed_v<N>) {
        std::int64_t read = 0;
        if (json.GetInteger(std::numeric_limits<N>::min(), std::numeric_limits<N>::max(), read, problem)) {
            value = static_cast<N>(read);
            return;
        }
    } else {
        std::uint64_t read = 0;
        if (json.GetUnsigned(std::numeric_limits<N>::max(), read, problem)) {
            value = static_cast<N>(read);
            return;
        }
    }
    context.Fail(at, problem);
}

// Reads the named members of an object into the given fields; used for the engine's value types.
template <class... F>
void ReadMembers(const JsonValue& json, const PathNode* at, ReadContext& context,
                 std::pair<std::string_view, F*>... members) {
    if (json.GetKind() != JsonValue::Kind::Object) {
        context.Fail(at, json.Mismatch("an object"));
        return;
    }
    FieldReader reader(json, at, context);
    (reader(members.first, *members.second), ...);
}

template <class T>
void ReadArray(const JsonValue& json, T& value, const PathNode* at, ReadContext& context) {
    if (json.GetKind() == JsonValue::Kind::Null) {
        value.clear();
        return;
    }
    if (json.GetKind() != JsonValue::Kind::Array) {
        context.Fail(at, json.Mismatch("an array"));
        return;
    }
    T elements;
    elements.reserve(json.Children().size());
    for (std::size_t i = 0; i < json.Children().size(); ++i) {
        typename T::value_type element{};
        const PathNode node{at, {}, i, true};
        ReadValue(json.Children()[i], element, &node, context);
        if (context.Failed()) return;
        elements.push_back(std::move(element));
    }
    value = std::move(elements);
}

template <class T>
void ReadValue(const JsonValue& json, T& value, const PathNode* at, ReadContext& context) {
    using Kind = JsonValue::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        if (json.GetKind() == Kind::Bool)
            value = json.AsBool();
        else
            context.Fail(at, json.Mismatch("true or false"));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> underlying{};
        ReadNumber(json, underlying, at, context);
        if (!context.Failed()) value = static_cast<T>(underlying);
    } else if constexpr (IntegerField<T> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
        ReadNumber(json, value, at, context);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.GetKind() == Kind::String)
            value = json.Text();
        else if (json.GetKind() == Kind::Null)
            value.clear();
        else
            context.Fail(at, json.Mismatch("text"));
    } else if constexpr (IsStdVector<T>) {
        ReadArray(json, value, at, context);
    } else if constexpr (IsStdOptional<T>) {
        if (json.GetKind() == Kind::Null) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        ReadValue(json, *value, at, context);
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector2Int>) {
        ReadMembers(json, at, context, std::pair{std::string_view("x"), &value.x},
                    std::pair{std::string_view("y"), &value.y});
    } else if constexpr (std::is_same_v<T, Vector3> || std::is_same_v<T, Vector3Int>) {
        ReadMembers(json, at, context, std::pair{std::string_view("x"), &value.x},
                    std::pair{std::string_view("y"), &value.y}, std::pair{std::string_view("z"), &value.z});
    } else if constexpr (std::is_same_v<T, Color>) {
        ReadMembers(json, at, context, std::pair{std::string_view("r"), &value.r},
                    std::pair{std::string_view("g"), &value.g}, std::pair{std::string_view("b"), &value.b},
                    std::pair{std::string_view("a"), &value.a});
    } else if constexpr (HasVisit<T>) {
        if (json.GetKind() == Kind::Null) {
            value = T{};
        } else if (json.GetKind() == Kind::Object) {
            FieldReader reader(json, at, context);
            VisitFields(value, reader);
        } else {
            context.Fail(at, json.Mismatch("an object"));
        }
    } else {
        static_assert(kUnsupportedField<T>, "this field type has no JSON form");
    }
}

}  // namespace detail

template <HasVisit T>
std::string ToJson(const T& record) {
    std::string out;
    detail::WriteRecord(out, record);
    return out;
}

// Never throws for bad input; the caller logs the returned error with its own context.
template <HasVisit T>
ReadResult FromJson(std::string_view text, T& record) {
    JsonValue root;
    std::string parseError;
    if (!ParseJson(text, root, parseError)) return {false, "malformed JSON: " + parseError};
    if (root.GetKind() != JsonValue::Kind::Object) return {false, root.Mismatch("an object at the top level")};

    T filled = record;
    detail::ReadContext context;
    detail::FieldReader reader(root, nullptr, context);
    VisitFields(filled, reader);
    if (context.Failed()) return {false, context.Error()};
    record = std::move(filled);
    return {};
}

}  // namespace engine::json
