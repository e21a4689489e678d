/*
 * Gives backends without screenshot support a default that logs a warning and reports failure.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Debug.h"

namespace engine {

bool Platform::SaveScreenshot(const std::string& path) {
    Debug::LogWarning(std::string(name()) + ": screenshots are not supported, " + path + " not written");
    return false;
}

}  // namespace engine
