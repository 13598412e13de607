/*
 * Joins a relative path to a root that the build defines, without checking that anything is there.
 */
#include "support/Paths.h"

#include "platform/base/Text.h"

namespace test {

std::string sourcePath(std::string_view relative) {
    return platform::concat(FLITWEN_SOURCE_DIR, '/', relative);
}

std::string buildPath(std::string_view relative) {
    return platform::concat(FLITWEN_BUILD_DIR, '/', relative);
}

}  // namespace test
