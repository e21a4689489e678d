/*
 * Works out how much of a currency the player lacks for a price and words the shortage.
 */
#include "game/progress/UnlockMessage.h"

#include "engine/data/NumberFormat.h"
#include "game/progress/PlayerDataPref.h"

namespace game {

// A price of 500 with 320 in hand gives 180; the result is zero or negative once the total covers
// the price.
int UnlockMessage::MissingAmount(int price, bool isCash) {
    return price - (isCash ? PlayerDataPref::totalCash() : PlayerDataPref::totalGem());
}

std::string UnlockMessage::Text(int missing, bool isCash) {
    return isCash ? engine::Format("YOU NEED <color=#EA7E1D>1 KEY</color> AND <color=#46FF0B>{0} CASH </color>", missing)
                  : engine::Format("YOU NEED <color=#EA7E1D>1 KEY</color> AND <color=#EA7E1D>{0} GOLD </color>", missing);
}

}  // namespace game
