#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// Clears the once-a-day flags on the first start of each local calendar day. The day of the last
// reset is kept, so setting the device clock back does not reset again.
class DailyResetPlayerPref : public engine::Component {
public:
    static inline const std::string LastResetDateKey = "LastResetDate";

    void Awake() override;

    // The stored day (local midnight, in ticks); when none is stored (or it is unreadable), today,
    // after running the reset and storing today.
    long long LoadLastResetDate();
    // Stores the day's ticks as decimal text and flushes the store.
    void SaveLastResetDate(long long date);
    void DailyReset();
};

}  // namespace game
