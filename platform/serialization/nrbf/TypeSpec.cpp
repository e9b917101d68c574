#include "platform/serialization/nrbf/TypeSpec.h"

#include "platform/serialization/nrbf/Libraries.h"

namespace engine::nrbf {

TypeSpec TypeSpec::Primitive(PrimitiveType type) {
    return {BinaryType::Primitive, type, {}, {}};
}
TypeSpec TypeSpec::String() {
    return {BinaryType::String, PrimitiveType::Null, {}, {}};
}
TypeSpec TypeSpec::Object() {
    return {BinaryType::Object, PrimitiveType::Null, {}, {}};
}
TypeSpec TypeSpec::SystemClass(std::string className) {
    return {BinaryType::SystemClass, PrimitiveType::Null, std::move(className), {}};
}
TypeSpec TypeSpec::Class(std::string className, std::string library) {
    return {BinaryType::Class, PrimitiveType::Null, std::move(className), std::move(library)};
}
TypeSpec TypeSpec::ClassIn(std::string className, std::string library) {
    return library.empty() ? SystemClass(std::move(className)) : Class(std::move(className), std::move(library));
}
TypeSpec TypeSpec::ObjectArray() {
    return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}};
}
TypeSpec TypeSpec::StringArray() {
    return {BinaryType::StringArray, PrimitiveType::Null, {}, {}};
}
TypeSpec TypeSpec::PrimitiveArray(PrimitiveType type) {
    return {BinaryType::PrimitiveArray, type, {}, {}};
}

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::Char:
            return "System.Char";
        case PrimitiveType::Decimal:
            return "System.Decimal";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::UInt64:
            return "System.UInt64";
        case PrimitiveType::Null:
            return "System.DBNull";
        case PrimitiveType::String:
            return "System.String";
    }
    return "System.Object";
}

std::string QualifiedName(const TypeSpec& type) {
    const std::string system = std::string(", ") + std::string(MSCORLIB);
    switch (type.kind) {
        case BinaryType::Primitive:
            return PrimitiveTypeName(type.primitive) + system;
        case BinaryType::String:
            return "System.String" + system;
        case BinaryType::Object:
            return "System.Object" + system;
        case BinaryType::SystemClass:
            return type.className + system;
        case BinaryType::Class:
            return type.className + ", " + type.library;
        case BinaryType::ObjectArray:
            return "System.Object[]" + system;
        case BinaryType::StringArray:
            return "System.String[]" + system;
        case BinaryType::PrimitiveArray:
            return PrimitiveTypeName(type.primitive) + std::string("[]") + system;
    }
    return "System.Object" + system;
}

}  // namespace engine::nrbf
