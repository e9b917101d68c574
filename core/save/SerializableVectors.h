#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

struct Vector2IntSerializable {
    static constexpr std::string_view TypeName = "Vector2IntSerializable";
    int32_t x = 0, y = 0;

    constexpr Vector2IntSerializable() = default;
    constexpr Vector2IntSerializable(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    constexpr Vector2IntSerializable(engine::Vector2Int v) : x(v.x), y(v.y) {}  // NOLINT: implicit by design
    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
    constexpr bool operator==(const Vector2IntSerializable&) const = default;
};

template <>
struct std::hash<Vector2IntSerializable> {
    size_t operator()(const Vector2IntSerializable& v) const noexcept {
        return std::hash<int64_t>()((static_cast<int64_t>(v.x) << 32) ^ static_cast<uint32_t>(v.y));
    }
};

struct Vector3IntSerializable {
    static constexpr std::string_view TypeName = "Vector3IntSerializable";
    int32_t x = 0, y = 0, z = 0;

    constexpr Vector3IntSerializable() = default;
    constexpr Vector3IntSerializable(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    // Each component rounded up: 1.2 -> 2, -1.5 -> -1.
    Vector3IntSerializable(float fx, float fy, float fz)
        : x(static_cast<int32_t>(std::ceil(fx))),
          y(static_cast<int32_t>(std::ceil(fy))),
          z(static_cast<int32_t>(std::ceil(fz))) {}
    constexpr Vector3IntSerializable(engine::Vector3Int v) : x(v.x), y(v.y), z(v.z) {}           // NOLINT
    Vector3IntSerializable(const engine::Vector3& v) : Vector3IntSerializable(v.x, v.y, v.z) {}  // NOLINT

    // Computed in float and truncated toward zero.
    static int32_t Distance(const Vector3IntSerializable& a, const Vector3IntSerializable& b) {
        return static_cast<int32_t>(std::sqrt(SqrDistanceF(a, b)));
    }
    static int32_t SqrDistance(const Vector3IntSerializable& a, const Vector3IntSerializable& b) {
        return static_cast<int32_t>(SqrDistanceF(a, b));
    }
    engine::Vector3 GetVector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    engine::Vector3Int GetVector3Int() const { return {x, y, z}; }
    engine::Vector3Int ToVector3Int() const { return {x, y, z}; }
    std::string ToString() const { return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z); }

    Vector3IntSerializable operator+(const Vector3IntSerializable& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr bool operator==(const Vector3IntSerializable&) const = default;
    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }

private:
    static float SqrDistanceF(const Vector3IntSerializable& a, const Vector3IntSerializable& b) {
        const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y),
                    dz = static_cast<float>(a.z - b.z);
        return dx * dx + dy * dy + dz * dz;
    }
};

// The float vector of saved payloads. It comes as two records with their own type names: one
// the original design keeps by reference (holders that may have none keep it optional), one
// by value.
template <class Self>
struct Vector3FloatRecord {
    float x = 0, y = 0, z = 0;

    Vector3FloatRecord() = default;
    Vector3FloatRecord(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vector3FloatRecord(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT
    engine::Vector3 ToVector3() const { return {x, y, z}; }
    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
    bool operator==(const Vector3FloatRecord&) const = default;
};

struct Vector3Serializable : Vector3FloatRecord<Vector3Serializable> {
    static constexpr std::string_view TypeName = "Vector3Serializable";
    using Vector3FloatRecord::Vector3FloatRecord;
};

struct Vector3SerializableStruct : Vector3FloatRecord<Vector3SerializableStruct> {
    static constexpr std::string_view TypeName = "Vector3SerializableStruct";
    using Vector3FloatRecord::Vector3FloatRecord;
};
