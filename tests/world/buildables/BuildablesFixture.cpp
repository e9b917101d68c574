/*
 * Registers the fixture's two buildables as components, so JSON can name them.
 */
#include "BuildablesFixture.h"

namespace buildablestest {
HOLLOWMERE_REGISTER_COMPONENT(StatefulBuildable)
HOLLOWMERE_REGISTER_COMPONENT(FacingBuildable)
}  // namespace buildablestest
