/*
 * Forwards a slot's sound to the audio player, skipping empty slots; a fade takes its channel and
 * starting volume from the slot's first conf.
 */
#include "game/shell/AudioController.h"

#include "game/common/ResourceSOManager.h"

namespace game {

AudioController& AudioController::Ins() { return ResourceSOManager<AudioController>::Instance(); }

void AudioController::Play(const PlayAudioChannelSO& slot) {
    if (!slot.IsEmpty()) slot.Play();
}

void AudioController::FadeOut(const PlayAudioChannelSO& slot) {
    if (slot.IsEmpty()) return;
    AudioPlayer::Ins()->StopEaseAudioClip(slot.Clip, slot.Confs.front(), engine::Ease::OutQuad);
}

}  // namespace game
