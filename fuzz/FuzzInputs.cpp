/*
 * Each check turns raw bytes into input for one parser or loader and reports broken agreements as
 * text. PrefFile and Cipher test round trips, Script and CommandLine test that a result agrees
 * with its error message, and DataAsset only runs a loader on a file it has just written. Input
 * that a reader refuses is no failure in itself. The file-based check shares one directory per
 * process, set up on first use by Root, and files written for earlier inputs stay there.
 */
#include "fuzz/FuzzInputs.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Localization.h"
#include "engine/data/LocalizationSettings.h"
#include "engine/data/PrefFileFormat.h"
#include "game/common/TweenPresets.h"
#include "game/modes/HudData.h"
#include "game/progress/CustomConfigValue.h"
#include "game/progress/MotorManager.h"
#include "game/progress/XOREncryptionDecryption.h"
#include "game/ride/bike/BikeTemplate.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/traffic/MainTrafficManager.h"
#include "game/ride/world/WeatherData.h"
#include "game/scenes/RideScene.h"
#include "game/shell/ScriptRunner.h"

#include "BuildSettings.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// Bit for bit, so NaN equals NaN and -0 differs from 0.
bool SameEntries(const engine::MemoryPrefStore::Entries& a, const engine::MemoryPrefStore::Entries& b) {
    if (a.size() != b.size()) return false;
    // The two are walked in step, so a difference in order counts as a difference too.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        // Equal variant indexes are settled here, so the std::get<float> below cannot throw.
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        if (const float* f = std::get_if<float>(&ia->second)) {
            const float g = std::get<float>(ib->second);
            // Plain comparison would call NaN different from itself and -0 equal to 0, hence the
            // isnan and signbit tests. Any NaN matches any other.
            if (std::isnan(*f) ? !std::isnan(g) : (*f != g || std::signbit(*f) != std::signbit(g))) return false;
        } else if (ia->second != ib->second) {
            return false;
        }
    }
    return true;
}

// A data root of its own (in memory where the machine has /dev/shm), with one file written per input.
const fs::path& Root() {
    // Runs once per process. Besides making the directory it redirects Assets and silences Debug,
    // so it has to run before any loader; DataAsset gets this through Author.
    static const fs::path root = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps parallel fuzzing processes from overwriting each other's files.
        fs::path dir = base / ("lanesplit-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        engine::Assets::SetRoot(dir);
        engine::Debug::SetSink([](engine::Debug::Level, const std::string&) {});  // the loaders' complaints
        return dir;
    }();
    return root;
}

void Author(const std::string& asset, std::string_view text) {
    const fs::path file = Root() / (asset + ".json");
    // Asset names may contain folders, such as "traffic/vehicles/fuzz", which must exist before
    // the file can be opened.
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes unchanged, and opening truncates what an earlier input left
    // under the same name.
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Pairs the asset that receives the input with the call that reads it; the two must name the same
// file, or the input is never read.
struct Loader {
    const char* asset;
    void (*load)();
};

// The position in this table is what an input's first byte selects, so inserting, removing or
// reordering entries changes what saved inputs exercise.
const Loader kLoaders[] = {
    {"ui/hud", [] { (void)game::HudData::Load(); }},
    {"_Bikes/Ingame/fuzz",
     [] {
         game::MotorMover bike;
         game::BikeTemplate::Configure(bike, engine::Assets::LoadJson("_Bikes/Ingame/fuzz"), "fuzz");
     }},
    {"bikes/catalogue", [] { (void)game::MotorManager::ReadCatalogue(); }},
    {"weather/Highway", [] { (void)game::WeatherData::Load(game::Location::Highway); }},
    {"traffic/templates", [] { (void)game::MainTrafficManager::LoadTemplates(); }},
    {"traffic/vehicles/fuzz",
     [] {
         // The input becomes the vehicle's own file, so a template list naming "fuzz" is written
         // beside it to lead the loader there.
         Author("traffic/templates", R"(["fuzz"])");
         (void)game::MainTrafficManager::LoadTemplates();
     }},
    {"traffic/segments", [] { (void)game::MainTrafficManager::LoadSegments(); }},
    {"config/custom_config",
     [] { (void)game::CustomConfigValue::FromConfigText(engine::Assets::LoadJson("config/custom_config")); }},
    {"scenes/ride", [] { (void)game::RideScene::LoadData(); }},
    {"resources/TweenPresets",
     [] {
         game::TweenPresets presets{};
         (void)engine::JsonUtility::FromJsonOverwrite(engine::Assets::LoadJson("resources/TweenPresets"), presets);
     }},
    {"localization/Fuzz", [] { engine::Localization::SetLanguage("Fuzz"); }},
    {"localization/locales",
     [] {
         engine::LocalizationSettings::Reset();
         engine::LocalizationSettings::Initialize();
     }},
};

}  // namespace

std::string FuzzInputs::PrefFile(std::string_view bytes) {
    const auto entries = engine::PrefFileFormat::Read(std::string(bytes));
    // Refusing the bytes is a valid outcome; only accepted input has to survive the round trip.
    if (!entries) return {};
    const std::string written = engine::PrefFileFormat::Write(*entries);
    const auto back = engine::PrefFileFormat::Read(written);
    if (!back) return "the writer's text does not read back:\n" + written;
    if (!SameEntries(*entries, *back)) return "entries changed on the way through the writer:\n" + written;
    return {};
}

std::string FuzzInputs::Cipher(std::string_view bytes) {
    using X = game::XOREncryptionDecryption;
    // Both directions are tried under each key: the input as stored text to decode, then the same
    // input as plain text to encode.
    for (const char* key : {build_settings::kCipherKey, build_settings::kCipherControlKey}) {
        if (const auto text = X::Decode(bytes, key)) {
            // Decoding drops a trailing half character; the rest must encode back as it came.
            const std::string again = X::Encode(*text, key);
            // The re-encoded text must be a prefix of the input and at most one byte shorter. For
            // 5 input bytes, 4 matching bytes pass, but 3 fail because 3 + 1 < 5.
            if (again != bytes.substr(0, again.size()) || again.size() + 1 < bytes.size())
                return "decoded text does not encode back under " + std::string(key);
        }
        // Whatever the writer is given reads back, unless a character could not be enciphered.
        const std::string stored = X::Encode(bytes, key);
        const auto back = X::Decode(stored, key);
        // The alphabet's character at index 64 in the stored text shows that something could not
        // be enciphered. Decoding must then fail; without it, decoding must give the input back
        // exactly.
        const bool overLimit = stored.find(X::Alphabet()[64]) != std::string::npos;
        if (!overLimit && back != std::string(bytes)) return "encoded text does not decode back under " + std::string(key);
        if (overLimit && back) return "over-limit text decoded under " + std::string(key);
    }
    return {};
}

std::string FuzzInputs::DataAsset(std::string_view bytes) {
    if (bytes.empty()) return {};
    // The cast avoids a negative index where char is signed. With the 12 loaders here, a first
    // byte of 65 gives 65 % 12 = 5, the vehicle file.
    const Loader& loader = kLoaders[static_cast<unsigned char>(bytes[0]) % std::size(kLoaders)];
    Author(loader.asset, bytes.substr(1));
    loader.load();
    return {};
}

std::string FuzzInputs::Script(std::string_view bytes) {
    std::vector<game::ScriptRunner::Command> commands;
    std::string error;
    const bool ok = game::ScriptRunner::Parse(std::string(bytes), commands, error);
    // Success must come with an empty error and failure with a message; either mismatch is
    // reported.
    if (ok != error.empty()) return "a parse result and its error disagree: " + error;
    return {};
}

std::string FuzzInputs::CommandLine(std::string_view bytes) {
    std::vector<std::string> args;
    // The `<=` keeps a final empty argument: "a" followed by NUL gives "a" and "", and empty input
    // gives one empty argument. When no NUL is left, `end` becomes the size and the next start
    // passes it, ending the loop.
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        args.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    app::AppOptions options;
    std::string error;
    if (app::AppOptions::Parse(args, options, error)) {
        if (!error.empty()) return "accepted with an error: " + error;
        // Written as a negated range so that any value failing either bound is reported.
        if (!(options.seconds > 0 && options.seconds <= app::AppOptions::kMaxSeconds)) return "seconds out of range";
        if (options.mission >= app::AppOptions::MissionCount()) return "mission out of range";
        (void)options.Ignored();
    } else if (error.empty()) {
        return "refused without a reason";
    }
    return {};
}

}  // namespace fuzz
