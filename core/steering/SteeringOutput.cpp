#include "core/steering/SteeringOutput.h"

namespace BrindleMark {

SteeringOutput operator*(float scale, const SteeringOutput& output) {
    return {output.linear * scale, output.angular * scale};
}

SteeringOutput operator+(const SteeringOutput& a, const SteeringOutput& b) {
    return {a.linear + b.linear, a.angular + b.angular};
}

}  // namespace BrindleMark
