#pragma once
#include <chrono>

#include "engine/platform/Platform.h"

namespace engine {

// No window, no sound device: input comes only from what tests or scripts set.
class HeadlessPlatform : public Platform {
public:
    const char* name() const override { return "headless"; }
    bool PumpEvents() override;
    void Render() override {}
    void Present() override {}
    double WallSeconds() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
