/*
 * Finds authored files under one data root and reads them as text or JSON. LoadJson builds on
 * LoadText, which gets its file from Locate, which resolves against Root. Failures are logged and
 * come back as an empty result rather than an exception, so callers must check what they get.
 */
#include "engine/data/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/data/JsonUtility.h"

namespace engine {

namespace {

// A static inside the function is made on first use, so it is ready even for calls during static
// initialization. It stays empty until a root is set or worked out.
std::optional<std::filesystem::path>& RootSetting() {
    static std::optional<std::filesystem::path> root;
    return root;
}

bool IsRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// An installed game keeps its data in <prefix>/share/lanesplit/data beside <prefix>/bin.
std::optional<std::filesystem::path> InstalledData() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    // Two steps up from the executable: /opt/game/bin/run gives /opt/game, to which the data path
    // is added.
    std::filesystem::path data = exe.parent_path().parent_path() / "share" / "lanesplit" / "data";
    if (!std::filesystem::is_directory(data, ec)) return std::nullopt;
    return data;
}

}  // namespace

void Assets::SetRoot(std::filesystem::path root) { RootSetting() = std::move(root); }

const std::filesystem::path& Assets::Root() {
    auto& root = RootSetting();
    // Worked out once and then kept, so a later change of the environment or working directory
    // does not alter the choice; SetRoot still replaces it. An environment variable set to nothing
    // counts as unset.
    if (!root) {
        const char* env = std::getenv("LANESPLIT_DATA_DIR");
        std::error_code ec;
        if (env && *env) root = std::filesystem::path(env);
        else if (auto installed = InstalledData()) root = *installed;
        else if (std::filesystem::is_directory("data", ec)) root = std::filesystem::path("data");
        else root = std::filesystem::path(LANESPLIT_DATA_DIR);  // the tree the build came from
    }
    return *root;
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view path) {
    const std::filesystem::path relative(path);
    // A rooted path would replace Root() when joined with /. The ".." test looks at whole parts,
    // so "a/../b" is refused though it stays inside, while "a..b" passes.
    bool safe = !path.empty() && !relative.has_root_path();
    for (const auto& part : relative)
        if (part == "..") safe = false;
    if (!safe) {
        Debug::LogWarning("Assets: refused path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    const std::filesystem::path exact = Root() / relative;
    if (IsRegularFile(exact)) return exact;
    std::filesystem::path withExtension = exact;
    // Appends rather than replaces: "a.b" becomes "a.b.json".
    withExtension += ".json";
    if (IsRegularFile(withExtension)) return withExtension;
    Debug::LogWarning("Assets: not found \"" + std::string(path) + "\" under " + Root().string());
    return std::nullopt;
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::error_code ec;
    // Checked before reading, so an oversized file is not loaded into memory. Exactly 1048576
    // bytes still passes; if the size cannot be had, the read goes ahead.
    if (const auto size = std::filesystem::file_size(*file, ec); !ec && size > kMaxBytes) {
        Debug::LogWarning("Assets: " + file->string() + " is " + std::to_string(size) + " bytes, more than the " +
                          std::to_string(kMaxBytes) + " an asset may have");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not text: an empty file sets the fail bit on text alone and is
    // returned as an empty string.
    if (!in) {
        Debug::LogWarning("Assets: cannot read " + file->string());
        return std::nullopt;
    }
    return text.str();
}

nlohmann::json Assets::LoadJson(std::string_view path) {
    const auto text = LoadText(path);
    if (!text) return nullptr;
    if (!JsonUtility::NestingWithin(*text)) {
        Debug::LogWarning("Assets: \"" + std::string(path) + "\" nests deeper than " +
                          std::to_string(JsonUtility::kMaxDepth) + " levels");
        return nullptr;
    }
    // With exceptions off, a syntax error gives a discarded value. A file holding just null parses
    // well, so callers cannot tell it from a failure.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Debug::LogWarning("Assets: invalid JSON in \"" + std::string(path) + "\"");
        return nullptr;
    }
    return json;
}

}  // namespace engine
