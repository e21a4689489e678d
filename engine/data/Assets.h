#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Authored data by path relative to the data root ("_Bikes/Ingame/sport_600"; ".json" may be left
// off). Paths that are absolute or climb out of the root with ".." are refused. Anything missing,
// refused or unparsable is logged and yields nullopt / null json, and so is a file larger than
// kMaxBytes or JSON nested deeper than JsonUtility::kMaxDepth.
class Assets {
public:
    // Far above any authored file; bounds what a broken or hostile one can cost.
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    // The root defaults to $LANESPLIT_DATA_DIR, else the data of an installed game (share/lanesplit/data
    // beside the executable's bin/), else "./data", else the data/ of the source tree.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static std::optional<std::string> LoadText(std::string_view path);
    static nlohmann::json LoadJson(std::string_view path);

private:
    static std::optional<std::filesystem::path> Locate(std::string_view path);
};

}  // namespace engine
