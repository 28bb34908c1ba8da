#pragma once

// Where a test or benchmark binary finds the files of the source tree and of the build (the content folder
// the build assembles, the table sources, fixtures, the executable). The build names each place in a macro
// (ms_test_path in cmake/Modules.cmake) as a path relative to the binary's own folder: the same text in
// every clone, so that a fresh clone's compiles hit the compiler cache, which makes file names relative but
// never the values of macros. An environment variable of the macro's name moves the place.
//
//     engine.OpenContent(MS_TEST_PATH(MS_STUDIO_CONTENT));

#include <cstdlib>
#include <filesystem>

#include "engine/platform/DataFolder.h"

namespace testsupport {

/// `variable` from the environment when it is set, else `relativeToBinary` from the running binary's folder.
[[nodiscard]] inline std::filesystem::path TestPath(const char* variable, const char* relativeToBinary) {
    if (const char* moved = std::getenv(variable); moved && *moved) return moved;
    return (platform::ExecutableFolder() / relativeToBinary).lexically_normal();
}

} // namespace testsupport

/// The place the build named `name` for this binary.
#define MS_TEST_PATH(name) ::testsupport::TestPath(#name, name)
