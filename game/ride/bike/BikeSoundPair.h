#pragma once
#include <string>

namespace game {

// Which bikes have an engine loop: `eventName` matches a bike's `soundEventName`. The template
// name is authored but nothing reads it.
struct BikeSoundPair {
    std::string eventName;
    std::string templateName;
};

}  // namespace game
