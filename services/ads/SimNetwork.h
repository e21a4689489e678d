#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/ads/AdNetworkSettings.h"
#include "services/ads/SdkWorker.h"
#include "services/ads/SimAdServer.h"

namespace services {

class AdHistory;
class AdScreen;

// What both simulated SDKs share: their worker thread, their ad server, the screen they draw on
// and the session's history. Each SDK wraps it in its own interface.
class SimNetwork {
public:
    SimNetwork(const SimNetworkSettings& settings, std::string name, AdScreen& screen, AdHistory& history);

    const std::string& name() const { return name_; }
    const SimNetworkSettings& settings() const { return settings_; }
    SdkWorker& worker() { return worker_; }
    AdScreen& screen() { return screen_; }
    AdHistory& history() { return history_; }
    double Now() const { return worker_.Now(); }

    // Starts the SDK once; `done` runs on the worker when it has started (at once if it has).
    void Initialize(std::function<void()> done);
    bool initialized();

    // Changes how the network behaves from now on (a debug panel's switches; tests).
    void Adjust(const std::function<void(SimNetworkSettings&)>& change);

    // A load: `answer` runs on the worker when the network answers, which a silent network never
    // does. An ad marked for duplicate callbacks is answered twice.
    void Load(AdFormat format, const std::string& adUnitId, std::function<void(const LoadOutcome&)> answer);

private:
    std::string name_;
    SimNetworkSettings settings_;
    AdScreen& screen_;
    AdHistory& history_;
    SimAdServer server_;
    bool starting_ = false, started_ = false;
    std::vector<std::function<void()>> waiting_;
    SdkWorker worker_;  // last: its thread stops before the rest goes
};

}  // namespace services
