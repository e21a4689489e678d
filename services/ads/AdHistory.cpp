/*
 * Records what the simulated networks did, under one mutex that every public method takes. Opened
 * hands out an index that Closed, Rewarded and Clicked use later; entries are only appended, so an
 * index stays valid. Readers get copies and hold nothing that needs the lock.
 */
#include "services/ads/AdHistory.h"

namespace services {

void AdHistory::Request(const std::string& network, AdFormat format) {
    std::lock_guard lock(mutex_);
    ++requests_[{network, format}];
}

int AdHistory::Opened(const std::string& network, const SimAd& ad, const std::string& placement, double at) {
    std::lock_guard lock(mutex_);
    shown_.push_back({network, ad.format, ad.adUnitId, ad.adSource, placement, at});
    return static_cast<int>(shown_.size()) - 1;
}

// The caller must hold mutex_, which cannot be locked twice by one thread. The pointer is good
// only under that lock, since a later push_back may move the entries. An unknown index gives null,
// and the callers then do nothing.
AdHistory::Shown* AdHistory::EntryLocked(int entry) {
    return entry >= 0 && entry < static_cast<int>(shown_.size()) ? &shown_[static_cast<size_t>(entry)] : nullptr;
}

void AdHistory::Closed(int entry, double at) {
    std::lock_guard lock(mutex_);
    if (Shown* s = EntryLocked(entry)) s->closedAt = at;
}

void AdHistory::Rewarded(int entry) {
    std::lock_guard lock(mutex_);
    if (Shown* s = EntryLocked(entry)) s->rewarded = true;
}

void AdHistory::Clicked(int entry) {
    std::lock_guard lock(mutex_);
    if (Shown* s = EntryLocked(entry)) ++s->clicks;
}

void AdHistory::Paid(double usd) {
    std::lock_guard lock(mutex_);
    revenue_ += usd;
}

int AdHistory::Requests() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& [key, count] : requests_) n += count;
    return n;
}

int AdHistory::Requests(const std::string& network, AdFormat format) const {
    std::lock_guard lock(mutex_);
    auto it = requests_.find({network, format});
    return it == requests_.end() ? 0 : it->second;
}

std::vector<AdHistory::Shown> AdHistory::shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

double AdHistory::revenueUsd() const {
    std::lock_guard lock(mutex_);
    return revenue_;
}

}  // namespace services
