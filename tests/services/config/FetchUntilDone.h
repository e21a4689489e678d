#pragma once
#include <chrono>
#include <optional>
#include <thread>

#include "services/config/RemoteConfigService.h"

namespace testing_support {

// Polls as the main thread does until the fetch has ended (at most 20 s of wall time).
inline std::optional<services::FetchTaskState> FetchUntilDone(services::RemoteConfigService& service) {
    if (!service.FetchAsync()) return std::nullopt;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (auto state = service.PollFetch()) return state;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

}  // namespace testing_support
