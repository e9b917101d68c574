#pragma once

#include <string>

namespace testsupport {

// The shipped content folder and the tests' own data folder. Only TestPaths.cpp is built with
// their paths, so every other test source compiles alike in any checkout and the compiler cache
// filled by one checkout serves the next.
const std::string& ContentDir();
const std::string& TestDataDir();

}  // namespace testsupport
