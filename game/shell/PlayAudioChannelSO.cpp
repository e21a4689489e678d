/*
 * Hands one named clip to the shared AudioPlayer: starting passes the loaded clip with a chosen
 * configuration, stopping passes the clip's name and a channel.
 */
#include "game/shell/PlayAudioChannelSO.h"

#include "engine/core/Debug.h"
#include "game/scenes/art/ArtLibrary.h"

namespace game {

engine::AudioClipPtr PlayAudioChannelSO::LoadClip() const { return Clip.empty() ? nullptr : ArtLibrary::Sound(Clip); }

void PlayAudioChannelSO::Play(int conf, std::function<void()> OnComplete) const {
    if (conf < 0 || conf >= static_cast<int>(Confs.size())) {
        engine::Debug::LogError("Out of index Conf: " + Clip);
        return;
    }
    AudioPlayer::Ins()->PlayAudioClip(LoadClip(), Confs[conf], std::move(OnComplete));
}

void PlayAudioChannelSO::Stop() const {
    // Reaches the first configuration's channel; another channel needs the overload below.
    if (!Confs.empty()) Stop(Confs.front().ChannelType);
}

void PlayAudioChannelSO::Stop(const std::string& channelName) const { AudioPlayer::Ins()->StopAudioClip(Clip, channelName); }

}  // namespace game
