#include "basis/Version.h"

namespace basis {

// ANALEMMA_VERSION comes from the build, for this file alone, so that a new version
// recompiles nothing else.
const char* Programmversion() { return ANALEMMA_VERSION; }

}  // namespace basis
