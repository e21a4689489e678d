#pragma once
#include <cstdint>

#include "engine/data/PrefStore.h"

namespace engine {

// Settings asked for every frame, kept as a copy that is read from the store again only after a
// write through PlayerPrefs.
template <class T>
class PrefCopy {
public:
    using Read = T (*)();
    explicit PrefCopy(Read read) : read_(read) {}

    const T& Get() {
        const std::uint64_t now = PlayerPrefs::revision();
        if (revision_ != now) {
            value_ = read_();
            revision_ = now;
        }
        return value_;
    }

private:
    Read read_;
    T value_{};
    std::uint64_t revision_ = 0;  // the store's revisions start above it
};

}  // namespace engine
