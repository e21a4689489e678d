#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "services/ads/SdkWorker.h"

namespace services {

// A callback list of a simulated SDK. It is raised only from the SDK's jobs, that is on its
// worker thread under the job lock; subscribing takes the same lock, so a listener that has been
// removed is never called afterwards (an adapter may go away while the SDK keeps running).
template <class... Args>
class SdkEvent {
public:
    using Listener = std::function<void(Args...)>;

    explicit SdkEvent(SdkWorker& worker) : worker_(worker) {}

    int Subscribe(Listener listener) {
        return worker_.Exclusive([&] {
            listeners_.push_back({++lastId_, std::move(listener)});
            return lastId_;
        });
    }
    void Unsubscribe(int id) {
        worker_.Exclusive([&] { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); });
    }

    // From a job only.
    void Raise(Args... args) const {
        auto listeners = listeners_;
        for (const Entry& e : listeners) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    SdkWorker& worker_;
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace services
