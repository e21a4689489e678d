#include "game/scenes/art/ArtLibrary.h"

#include <charconv>
#include <map>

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
    SynthSound s = SoundSynth::Make(name);
    if (s.samples.empty()) return nullptr;
    auto clip = std::make_shared<const engine::AudioClip>(s.name, std::move(s.samples), s.frequency, 1);
    cache.emplace(std::string(name), clip);
    return clip;
}

void ArtLibrary::PrepareSounds() {
    for (const std::string& n : SoundSynth::Names()) Sound(n);
}

}  // namespace game
