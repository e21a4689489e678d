/*
 * Plays a list of clips endlessly by chaining completions. Play builds an order of indexes into
 * Clip, and each clip's completion moves `current` on and starts the next one. Play and both stops
 * raise `round_`, which cuts the chain.
 */
#include "game/shell/PlayListAudioChannelSO.h"

#include <numeric>
#include <utility>

#include "engine/core/Random.h"
#include "game/scenes/art/ArtLibrary.h"

namespace game {

void PlayListAudioChannelSO::Play() {
    ++round_;
    listOrder.resize(Clip.size());
    std::iota(listOrder.begin(), listOrder.end(), 0);
    if (Shuffle)
        for (int i = static_cast<int>(listOrder.size()) - 1; i > 0; --i)
            std::swap(listOrder[i], listOrder[engine::Random::Range(0, i + 1)]);
    current = 0;
    PlayCurrent();
}

const std::string* PlayListAudioChannelSO::CurrentClip() const {
    // Covers an empty list and a stop before the first Play, when listOrder is still empty.
    if (current < 0 || current >= static_cast<int>(listOrder.size())) return nullptr;
    return &Clip[listOrder[current]];
}

void PlayListAudioChannelSO::PlayCurrent() {
    const std::string* clip = CurrentClip();
    if (!clip) return;
    AudioPlayer::AudCommonConf conf = Conf;
    conf.ChannelType = TypeChannel;
    conf.Loop = false;
    conf.Volume = Volume;
    conf.Pitch = Pitch;
    const unsigned round = round_;
    AudioPlayer::Ins()->PlayAudioClip(ArtLibrary::Sound(*clip), conf, [this, round] {
        if (round != round_ || listOrder.empty()) return;
        // With 3 clips, position 2 is followed by 0; the order is not shuffled again.
        current = (current + 1) % static_cast<int>(listOrder.size());
        PlayCurrent();
    });
}

void PlayListAudioChannelSO::Stop() {
    // Raised before the player is called, so a completion fired from within the stop is already
    // stale.
    ++round_;
    if (const std::string* clip = CurrentClip()) AudioPlayer::Ins()->StopAudioClip(*clip, TypeChannel);
}

void PlayListAudioChannelSO::StopEase(engine::Ease ease, std::function<void()> onFadeComplete) {
    ++round_;
    const std::string* clip = CurrentClip();
    if (!clip) return;
    AudioPlayer::AudCommonConf conf = Conf;
    conf.ChannelType = TypeChannel;
    conf.Volume = Volume;
    AudioPlayer::Ins()->StopEaseAudioClip(*clip, conf, ease, std::move(onFadeComplete));
}

}  // namespace game
