#include "platform/serialization/nrbf/NrbfFormat.h"

namespace engine::nrbf {

bool IsValuePrimitive(uint8_t code) {
    return code >= static_cast<uint8_t>(PrimitiveType::Boolean) &&
           code <= static_cast<uint8_t>(PrimitiveType::UInt64) && code != 4;
}

int FixedPrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
        case PrimitiveType::Null:
        case PrimitiveType::String:
            return 0;
    }
    return 0;
}

bool HasLowerBounds(BinaryArrayType shape) {
    return shape == BinaryArrayType::SingleOffset || shape == BinaryArrayType::JaggedOffset ||
           shape == BinaryArrayType::RectangularOffset;
}

}  // namespace engine::nrbf
