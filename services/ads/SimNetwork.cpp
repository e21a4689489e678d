/*
 * Turns start-up and ad loads into jobs on the network's worker, delayed by the time the network
 * takes. The ad server settles a load as soon as it is asked for; only the delivery waits, so a
 * later change of settings does not alter an answer already queued.
 */
#include "services/ads/SimNetwork.h"

#include "services/ads/AdHistory.h"

namespace services {

SimNetwork::SimNetwork(const SimNetworkSettings& settings, std::string name, AdScreen& screen, AdHistory& history)
    : name_(std::move(name)),
      settings_(settings),
      screen_(screen),
      history_(history),
      server_(settings),
      worker_(settings.lockstep) {}

void SimNetwork::Initialize(std::function<void()> done) {
    worker_.Exclusive([&] {
        // Three cases: once started, the callback is posted at once; during start-up it joins the
        // waiting list; the first call also posts the start-up job.
        if (started_) {
            worker_.PostNow(std::move(done));
            return;
        }
        waiting_.push_back(std::move(done));
        if (starting_) return;
        starting_ = true;
        worker_.Post(Now() + settings_.initSeconds, [this] {
            // Set before the callbacks run, so they see an initialized network.
            started_ = true;
            auto waiting = std::move(waiting_);
            waiting_.clear();
            for (auto& fn : waiting)
                if (fn) fn();
        });
    });
}

bool SimNetwork::initialized() {
    return worker_.Exclusive([&] { return started_; });
}

void SimNetwork::Adjust(const std::function<void(SimNetworkSettings&)>& change) {
    worker_.Exclusive([&] {
        change(settings_);
        // The server keeps its own copy of the settings, so both must change together.
        server_.Reconfigure(settings_);
    });
}

void SimNetwork::Load(AdFormat format, const std::string& adUnitId, std::function<void(const LoadOutcome&)> answer) {
    history_.Request(name_, format);
    worker_.Exclusive([&] {
        LoadOutcome outcome = server_.Decide(format, adUnitId);
        // The request stays in the history, but no job is posted.
        if (outcome.kind == LoadOutcome::Kind::NoAnswer) return;
        const double at = Now() + outcome.latencySeconds;
        // The repeat is posted first because the next line moves the callback away. Due at 2.0
        // with a delay of 0.5, the answers come at 2.0 and 2.5.
        if (outcome.kind == LoadOutcome::Kind::Filled && outcome.ad.duplicateCallbacks)
            worker_.Post(at + settings_.duplicateDelaySeconds, [answer, outcome] { answer(outcome); });
        worker_.Post(at, [answer = std::move(answer), outcome] { answer(outcome); });
    });
}

}  // namespace services
