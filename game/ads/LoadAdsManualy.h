#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "game/common/SingletonComponent.h"

namespace game {

// The staged loader for the manual start-up switches: it initialises the formats one after the
// other, each once the one before has an ad. It also removes a Google medium rectangle that
// loads outside the splash while no screen asked for one.
class LoadAdsManualy : public SingletonComponent<LoadAdsManualy> {
public:
    LoadAdsManualy() { dontDestroyOnLoad = true; }

    static constexpr float kMrecWaitSeconds = 7;

    void Start() override;
    void OnDestroy() override;
    void DestroyAds(const std::string& adUnitId);

protected:
    void Init() override;

private:
    engine::Routine Stages();
    int listener_ = 0;
};

}  // namespace game
