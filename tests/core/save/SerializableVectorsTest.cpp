/*
 * Checks how an integer vector is made from floats by rounding each component up, how its
 * distances lose their fraction, and how it adds and prints.
 */
#include <gtest/gtest.h>

#include "core/save/SerializableVectors.h"

TEST(Vector3IntSerializableTest, FloatsAreRoundedUpPerComponent) {
    struct Case {
        float x, y, z;
        Vector3IntSerializable expected;
    };
    // Rounding up goes toward positive infinity, so -1.5 gives -1 and -0.9 gives 0.
    const Case cases[] = {
        {0.1f, -0.9f, 2.0f, {1, 0, 2}},
        {1.2f, -1.5f, 0.0f, {2, -1, 0}},
        {-3.0f, 7.0001f, -0.0001f, {-3, 8, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Vector3IntSerializable(c.x, c.y, c.z), c.expected);
    EXPECT_EQ(Vector3IntSerializable(engine::Vector3(0.5f, 0.5f, 0)), Vector3IntSerializable(1, 1, 0));
}

TEST(Vector3IntSerializableTest, DistancesAreTruncatedTowardZero) {
    const Vector3IntSerializable a(0, 0, 0), b(1, 1, 0), c(3, 4, 0);
    EXPECT_EQ(Vector3IntSerializable::Distance(a, b), 1);
    EXPECT_EQ(Vector3IntSerializable::SqrDistance(a, b), 2);
    EXPECT_EQ(Vector3IntSerializable::Distance(a, c), 5);
    // From b to c the steps are 2 and 3; the root is about 3.61, which rounding to nearest would
    // make 4.
    EXPECT_EQ(Vector3IntSerializable::Distance(b, c), 3);  // sqrt(13)
}

TEST(Vector3IntSerializableTest, TextIsThreeNumbersJoinedByBlanks) {
    EXPECT_EQ(Vector3IntSerializable(-3, 0, 12).ToString(), "-3 0 12");
    EXPECT_EQ((Vector3IntSerializable(1, 2, 3) + Vector3IntSerializable(-1, 1, 0)).ToString(), "0 3 3");
}
