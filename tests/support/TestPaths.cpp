/*
 * Turns two path macros from the build into strings, each made on first call and kept.
 */
#include "support/TestPaths.h"

namespace testsupport {

const std::string& ContentDir() {
    static const std::string folder = HOLLOWMERE_CONTENT_DIR;
    return folder;
}

const std::string& TestDataDir() {
    static const std::string folder = HOLLOWMERE_TEST_DATA_DIR;
    return folder;
}

}  // namespace testsupport
