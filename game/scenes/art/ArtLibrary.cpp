#include "game/scenes/art/ArtLibrary.h"

#include <map>

#include "game/scenes/art/SoundSynth.h"

namespace game {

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
