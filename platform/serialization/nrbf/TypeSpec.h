#pragma once

#include <string>

#include "platform/serialization/nrbf/NrbfFormat.h"

namespace engine::nrbf {

// A member's or an array element's declared type, as the format describes it. An empty library
// means the system library (mscorlib), whose classes are written without a library record.
struct TypeSpec {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray only
    std::string className;                          // SystemClass and Class only
    std::string library;                            // Class only

    static TypeSpec Primitive(PrimitiveType type);
    static TypeSpec String();
    static TypeSpec Object();
    static TypeSpec SystemClass(std::string className);
    static TypeSpec Class(std::string className, std::string library);
    // SystemClass for an empty library, Class otherwise.
    static TypeSpec ClassIn(std::string className, std::string library);
    static TypeSpec ObjectArray();
    static TypeSpec StringArray();
    static TypeSpec PrimitiveArray(PrimitiveType type);

    bool operator==(const TypeSpec&) const = default;
};

// "System.Int32" and so on.
const char* PrimitiveTypeName(PrimitiveType type);
// The assembly-qualified name .NET uses for the type inside generic arguments,
// e.g. "System.Int32, mscorlib, Version=4.0.0.0, ...".
std::string QualifiedName(const TypeSpec& type);

}  // namespace engine::nrbf
