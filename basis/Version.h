#pragma once
// The version of the program, as the build defines it once (the project version of the build
// files); both programs print it with --version and the package carries the same.

namespace basis {

// The version number, "1.0" say.
const char* Programmversion();

}  // namespace basis
