#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game::Morrel {

// Number abbreviation, colour texts and show/hide conventions shared by every menu screen.
class Master {
public:
    // "", "M", "B", "T", "e".."z", "aa".."cz".
    static const std::array<std::string, 104> suffixes;

    // Below a million: the whole number ("999999"); from a million: millions with two decimals
    // and "M" ("1.23M").
    static std::string AbbreviateNumber(double number);

    // An HTML colour text or name; anything else gives opaque black.
    static engine::Color HexToColor(const std::string& hex);
    // "#RRGGBBAA".
    static std::string ColorToHex(engine::Color color);

    static void Show(engine::GameObject* element);
    static void Hide(engine::GameObject* element);
};

}  // namespace game::Morrel
