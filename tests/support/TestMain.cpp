#include <gtest/gtest.h>

#include "platform/engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through captures; uncaptured lines would only clutter the report.
    engine::Log::SetEcho(false);
    return RUN_ALL_TESTS();
}
