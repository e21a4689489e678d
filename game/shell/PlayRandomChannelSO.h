#pragma once
#include <string>
#include <vector>

#include "game/shell/AudioPlayer.h"

namespace game {

// A channel asset that plays one clip of its list, drawn at random each time.
class PlayRandomChannelSO {
public:
    std::vector<std::string> Clip;
    std::vector<AudioPlayer::AudCommonConf> Confs;
    int currentIndex = -1;

    void Play(int conf = 0);
    // Stops the clip drawn last.
    void Stop() const;
};

ENGINE_JSON_RECORD(PlayRandomChannelSO, Clip, Confs)

}  // namespace game
