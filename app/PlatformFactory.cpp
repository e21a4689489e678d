#include <cstdio>

#include "app/AppRunner.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace app {

std::unique_ptr<engine::Platform> MakePlatform(const AppOptions& options) {
    if (options.headless) return std::make_unique<engine::HeadlessPlatform>();
    std::fprintf(stderr, "lanesplit: this build has no window backend; run with --headless\n");
    return nullptr;
}

}  // namespace app
