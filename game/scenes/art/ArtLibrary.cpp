#include "game/scenes/art/ArtLibrary.h"

#include <charconv>
#include <map>

#include "engine/core/Debug.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/SoundSynth.h"

namespace game {

engine::MaterialPtr ArtLibrary::Material(std::string_view path) {
    constexpr std::string_view kGloves = "_GloveMats/GloveMat";
    if (!path.starts_with(kGloves)) return nullptr;
    const std::string_view digits = path.substr(kGloves.size());
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size()) return nullptr;
    return ArtMaterials::Glove(number);
}

engine::AudioClipPtr ArtLibrary::Sound(std::string_view name) {
    static std::map<std::string, engine::AudioClipPtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const SynthSound s = SoundSynth::Describe(name);
    if (s.frames == 0) {
        engine::Debug::LogWarning("ArtLibrary: no sound named " + s.name);
        return nullptr;
    }
    // Made when first heard (or by the clip worker once a sound device plays): a world that
    // plays nothing, such as a headless ride, never pays for synthesis.
    auto clip = std::make_shared<const engine::AudioClip>(s.name, s.frames, s.frequency, 1,
                                                          [n = s.name] { return SoundSynth::Make(n).samples; });
    cache.emplace(std::string(name), clip);
    return clip;
}

}  // namespace game
