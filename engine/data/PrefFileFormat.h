#pragma once
#include <optional>
#include <string>

#include "engine/data/MemoryPrefStore.h"

namespace engine {

// The text of the preference file:
//
//     {
//       "version": 1,
//       "entries": [
//         {"key":"Cash","int":1500},
//         {"key":"Sensitivity","float":0.75},
//         {"key":"Name","string":"Rider"}
//       ]
//     }
//
// Floats are written with their shortest exact digits (non-finite ones as "NaN", "Infinity",
// "-Infinity"); a key or text that is not valid UTF-8 is written as hex under "key_hex" /
// "string_hex" so no byte is lost.
class PrefFileFormat {
public:
    static constexpr int kVersion = 1;
    static std::string Write(const MemoryPrefStore::Entries& entries);
    // nullopt when the text is not a whole, well-formed store.
    static std::optional<MemoryPrefStore::Entries> Read(const std::string& text);
};

}  // namespace engine
