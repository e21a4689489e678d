/*
 * Draws a clip at random, plays it through the shared AudioPlayer and remembers the index so that
 * Stop can name the same clip.
 */
#include "game/shell/PlayRandomChannelSO.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/scenes/art/ArtLibrary.h"

namespace game {

void PlayRandomChannelSO::Play(int conf) {
    if (Clip.empty()) return;
    currentIndex = engine::Random::Range(0, static_cast<int>(Clip.size()));
    if (conf < 0 || conf >= static_cast<int>(Confs.size())) {
        engine::Debug::LogError("Out of index Conf: " + Clip[currentIndex]);
        return;
    }
    AudioPlayer::Ins()->PlayAudioClip(ArtLibrary::Sound(Clip[currentIndex]), Confs[conf]);
}

void PlayRandomChannelSO::Stop() const {
    // The index is -1 until a first draw, so stopping earlier does nothing.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(Clip.size()) || Confs.empty()) return;
    AudioPlayer::Ins()->StopAudioClip(Clip[currentIndex], Confs.front().ChannelType);
}

}  // namespace game
