/*
 * Reads the network choice from JSON text; a failed read yields nullopt rather than a half-filled
 * record.
 */
#include "game/ads/NetworkInfor.h"

namespace game {

std::optional<NetworkInfor> NetworkInfor::Parse(const std::string& text) {
    NetworkInfor record;
    if (!engine::JsonUtility::FromJsonOverwrite(text, record)) return std::nullopt;
    return record;
}

}  // namespace game
