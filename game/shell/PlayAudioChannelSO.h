#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/shell/AudioPlayer.h"

namespace game {

// A channel asset: one clip (named in the asset, made on first use) and its play configurations.
class PlayAudioChannelSO {
public:
    std::string Clip;
    std::vector<AudioPlayer::AudCommonConf> Confs;

    bool IsEmpty() const { return Clip.empty() || Confs.empty(); }
    engine::AudioClipPtr LoadClip() const;

    void Play(std::function<void()> OnComplete = {}) const { Play(0, std::move(OnComplete)); }
    void Play(int conf, std::function<void()> OnComplete = {}) const;
    void Stop() const;
    void Stop(const std::string& channelName) const;
};

ENGINE_JSON_RECORD(PlayAudioChannelSO, Clip, Confs)

}  // namespace game
