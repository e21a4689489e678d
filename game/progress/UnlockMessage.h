#pragma once
#include <string>

namespace game {

// The text of the shortage message when a bike costs more than the player has.
class UnlockMessage {
public:
    // The price less the current total of that currency.
    static int MissingAmount(int price, bool isCash);
    // "YOU NEED … {0} CASH " or "… {0} GOLD " with the missing amount.
    static std::string Text(int missing, bool isCash);
};

}  // namespace game
