#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/serialization/nrbf/TypeSpec.h"

namespace engine::nrbf {

// The format carries decimals as their invariant text.
struct DecimalValue {
    std::string text;
    bool operator==(const DecimalValue&) const = default;
};
struct TimeSpanValue {
    int64_t ticks = 0;
    bool operator==(const TimeSpanValue&) const = default;
};
// Ticks in the low 62 bits, the kind (unspecified, UTC, local) in the top two.
struct DateTimeValue {
    uint64_t raw = 0;
    bool operator==(const DateTimeValue&) const = default;
};

struct ClassLayout;
struct ClassInstance;
struct ArrayValue;
using LayoutPtr = std::shared_ptr<const ClassLayout>;
using InstancePtr = std::shared_ptr<ClassInstance>;
using ArrayPtr = std::shared_ptr<ArrayValue>;

// One node of an object graph: null, a primitive, a string, a class instance or an array.
// Instances and arrays are shared by pointer, so a graph can hold one object in two places;
// strings are immutable and shared the same way, which keeps copies cheap.
class Value {
public:
    enum class Kind : uint8_t { Null, Primitive, String, Instance, Array };

    Value() = default;
    Value(std::nullptr_t) {}      // NOLINT: null converts like a pointer
    Value(InstancePtr instance);  // NOLINT
    Value(ArrayPtr array);        // NOLINT

    static Value Boolean(bool v);
    static Value Byte(uint8_t v);
    static Value Char(char16_t v);
    static Value Decimal(std::string text);
    static Value Double(double v);
    static Value Int16(int16_t v);
    static Value Int32(int32_t v);
    static Value Int64(int64_t v);
    static Value SByte(int8_t v);
    static Value Single(float v);
    static Value TimeSpan(int64_t ticks);
    static Value DateTime(uint64_t raw);
    static Value UInt16(uint16_t v);
    static Value UInt32(uint32_t v);
    static Value UInt64(uint64_t v);
    static Value String(std::string text);
    static Value SharedString(std::shared_ptr<const std::string> text);

    Kind GetKind() const;
    bool IsNull() const { return data_.index() == 0; }
    // PrimitiveType::Null for anything that is not a primitive.
    PrimitiveType GetPrimitiveType() const;

    // T is one of bool, uint8_t, char16_t, DecimalValue, double, int16_t, int32_t, int64_t,
    // int8_t, float, TimeSpanValue, DateTimeValue, uint16_t, uint32_t, uint64_t, std::string.
    template <class T>
    const T* Get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            const auto* p = std::get_if<StringPtr>(&data_);
            return p ? p->get() : nullptr;
        } else if constexpr (std::is_same_v<T, DecimalValue>) {
            const auto* p = std::get_if<DecimalPtr>(&data_);
            return p ? p->get() : nullptr;
        } else {
            return std::get_if<T>(&data_);
        }
    }
    const std::string* AsString() const { return Get<std::string>(); }
    ClassInstance* AsInstance() const;
    ArrayValue* AsArray() const;
    InstancePtr SharedInstance() const;
    ArrayPtr SharedArray() const;

private:
    using StringPtr = std::shared_ptr<const std::string>;
    using DecimalPtr = std::shared_ptr<const DecimalValue>;
    // Alternatives 1..15 follow the primitive codes' order (the format leaves code 4 unused).
    std::variant<std::monostate, bool, uint8_t, char16_t, DecimalPtr, double, int16_t, int32_t, int64_t, int8_t, float,
                 TimeSpanValue, DateTimeValue, uint16_t, uint32_t, uint64_t, StringPtr, InstancePtr, ArrayPtr>
        data_;
};

struct MemberInfo {
    std::string name;
    TypeSpec type;
    bool operator==(const MemberInfo&) const = default;
};

// A class's name, library and members in declaration order; shared by all its instances.
struct ClassLayout {
    std::string className;
    std::string library;  // empty: the system library
    std::vector<MemberInfo> members;

    // -1 when the class has no such member.
    int IndexOf(std::string_view memberName) const;
    bool operator==(const ClassLayout&) const = default;
};

LayoutPtr MakeLayout(std::string className, std::string library, std::vector<MemberInfo> members);

struct ClassInstance {
    LayoutPtr layout;
    std::vector<Value> values;  // one per layout member, in order
    bool isValueType = false;   // a struct: written inside its holder, never referenced

    const std::string& ClassName() const { return layout->className; }
    const std::string& Library() const { return layout->library; }
    // The member's value, or nullptr when the class has no such member.
    const Value* Get(std::string_view memberName) const;
    Value* Get(std::string_view memberName);
};

InstancePtr MakeInstance(LayoutPtr layout, std::vector<Value> values, bool isValueType = false);

// Builds an instance with a layout of its own, member by member.
class InstanceBuilder {
public:
    InstanceBuilder(std::string className, std::string library);
    InstanceBuilder& Member(std::string name, TypeSpec type, Value value);
    InstanceBuilder& AsValueType();
    InstancePtr Build();

private:
    ClassLayout layout_;
    std::vector<Value> values_;
    bool isValueType_ = false;
};

struct ArrayValue {
    TypeSpec elementType;
    BinaryArrayType shape = BinaryArrayType::Single;
    std::vector<int32_t> lengths;      // one per dimension
    std::vector<int32_t> lowerBounds;  // the offset shapes only, one per dimension
    std::vector<Value> elements;       // row-major
};

// A zero-based array of one dimension.
ArrayPtr MakeArray(TypeSpec elementType, std::vector<Value> elements);
ArrayPtr MakeInt32Array(const std::vector<int32_t>& values);
ArrayPtr MakeStringArray(const std::vector<std::string>& values);

// Whether a value may stand where the format declares `type`. Class-typed places take any
// instance: the declared class may be a base or an interface of the actual one.
bool FitsType(const TypeSpec& type, const Value& value);

}  // namespace engine::nrbf
