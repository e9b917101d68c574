#include "platform/serialization/nrbf/Value.h"

#include <utility>

namespace engine::nrbf {

Value::Value(InstancePtr instance) {
    if (instance) data_ = std::move(instance);
}

Value::Value(ArrayPtr array) {
    if (array) data_ = std::move(array);
}

Value Value::Boolean(bool v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::Byte(uint8_t v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::Char(char16_t v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::Decimal(std::string text) {
    Value r;
    r.data_ = std::make_shared<const DecimalValue>(DecimalValue{std::move(text)});
    return r;
}
Value Value::Double(double v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::Int16(int16_t v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::Int32(int32_t v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::Int64(int64_t v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::SByte(int8_t v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::Single(float v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::TimeSpan(int64_t ticks) {
    Value r;
    r.data_ = TimeSpanValue{ticks};
    return r;
}
Value Value::DateTime(uint64_t raw) {
    Value r;
    r.data_ = DateTimeValue{raw};
    return r;
}
Value Value::UInt16(uint16_t v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::UInt32(uint32_t v) {
    Value r;
    r.data_ = v;
    return r;
}
Value Value::UInt64(uint64_t v) {
    Value r;
    r.data_ = v;
    return r;
}

Value Value::String(std::string text) {
    return SharedString(std::make_shared<const std::string>(std::move(text)));
}

Value Value::SharedString(std::shared_ptr<const std::string> text) {
    Value r;
    if (text) r.data_ = std::move(text);
    return r;
}

Value::Kind Value::GetKind() const {
    if (IsNull()) return Kind::Null;
    if (std::holds_alternative<StringPtr>(data_)) return Kind::String;
    if (std::holds_alternative<InstancePtr>(data_)) return Kind::Instance;
    if (std::holds_alternative<ArrayPtr>(data_)) return Kind::Array;
    return Kind::Primitive;
}

PrimitiveType Value::GetPrimitiveType() const {
    if (GetKind() != Kind::Primitive) return PrimitiveType::Null;
    const size_t index = data_.index();
    return static_cast<PrimitiveType>(index < 4 ? index : index + 1);
}

ClassInstance* Value::AsInstance() const {
    const auto* p = std::get_if<InstancePtr>(&data_);
    return p ? p->get() : nullptr;
}

ArrayValue* Value::AsArray() const {
    const auto* p = std::get_if<ArrayPtr>(&data_);
    return p ? p->get() : nullptr;
}

InstancePtr Value::SharedInstance() const {
    const auto* p = std::get_if<InstancePtr>(&data_);
    return p ? *p : nullptr;
}

ArrayPtr Value::SharedArray() const {
    const auto* p = std::get_if<ArrayPtr>(&data_);
    return p ? *p : nullptr;
}

int ClassLayout::IndexOf(std::string_view memberName) const {
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == memberName) return static_cast<int>(i);
    }
    return -1;
}

LayoutPtr MakeLayout(std::string className, std::string library, std::vector<MemberInfo> members) {
    return std::make_shared<const ClassLayout>(
        ClassLayout{std::move(className), std::move(library), std::move(members)});
}

const Value* ClassInstance::Get(std::string_view memberName) const {
    const int index = layout->IndexOf(memberName);
    return index >= 0 && static_cast<size_t>(index) < values.size() ? &values[static_cast<size_t>(index)] : nullptr;
}

Value* ClassInstance::Get(std::string_view memberName) {
    return const_cast<Value*>(std::as_const(*this).Get(memberName));
}

InstancePtr MakeInstance(LayoutPtr layout, std::vector<Value> values, bool isValueType) {
    auto instance = std::make_shared<ClassInstance>();
    instance->layout = std::move(layout);
    instance->values = std::move(values);
    instance->isValueType = isValueType;
    return instance;
}

InstanceBuilder::InstanceBuilder(std::string className, std::string library) {
    layout_.className = std::move(className);
    layout_.library = std::move(library);
}

InstanceBuilder& InstanceBuilder::Member(std::string name, TypeSpec type, Value value) {
    layout_.members.push_back({std::move(name), std::move(type)});
    values_.push_back(std::move(value));
    return *this;
}

InstanceBuilder& InstanceBuilder::AsValueType() {
    isValueType_ = true;
    return *this;
}

InstancePtr InstanceBuilder::Build() {
    return MakeInstance(std::make_shared<const ClassLayout>(std::move(layout_)), std::move(values_), isValueType_);
}

ArrayPtr MakeArray(TypeSpec elementType, std::vector<Value> elements) {
    auto array = std::make_shared<ArrayValue>();
    array->elementType = std::move(elementType);
    array->lengths = {static_cast<int32_t>(elements.size())};
    array->elements = std::move(elements);
    return array;
}

ArrayPtr MakeInt32Array(const std::vector<int32_t>& values) {
    std::vector<Value> elements;
    elements.reserve(values.size());
    for (const int32_t v : values) elements.push_back(Value::Int32(v));
    return MakeArray(TypeSpec::Primitive(PrimitiveType::Int32), std::move(elements));
}

ArrayPtr MakeStringArray(const std::vector<std::string>& values) {
    std::vector<Value> elements;
    elements.reserve(values.size());
    for (const std::string& v : values) elements.push_back(Value::String(v));
    return MakeArray(TypeSpec::String(), std::move(elements));
}

bool FitsType(const TypeSpec& type, const Value& value) {
    const Value::Kind kind = value.GetKind();
    const ArrayValue* array = value.AsArray();
    switch (type.kind) {
        case BinaryType::Primitive:
            return kind == Value::Kind::Primitive && value.GetPrimitiveType() == type.primitive;
        case BinaryType::String:
            return kind == Value::Kind::Null || kind == Value::Kind::String;
        case BinaryType::Object:
            return true;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return kind == Value::Kind::Null || kind == Value::Kind::Instance || kind == Value::Kind::Array;
        case BinaryType::ObjectArray:
            return kind == Value::Kind::Null || (array && array->elementType.kind == BinaryType::Object);
        case BinaryType::StringArray:
            return kind == Value::Kind::Null || (array && array->elementType.kind == BinaryType::String);
        case BinaryType::PrimitiveArray:
            return kind == Value::Kind::Null || (array && array->elementType.kind == BinaryType::Primitive &&
                                                 array->elementType.primitive == type.primitive);
    }
    return false;
}

}  // namespace engine::nrbf
