#pragma once
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/common/SingletonComponent.h"

namespace game {

// A reason another flow gives for skipping the next resume ad once.
enum class EOAAction { NONE = 0, RATE = 1, ATT = 3, NOTIFICATION = 4 };
const char* ToString(EOAAction action);

// When app-open ads show: at launch (a bounded wait for a Google app-open ad, with a first-launch
// rule) and on every return to the foreground, unless something suppresses it: the launch's own
// foreground event, the onboarding, a full-screen ad just called (until 4 s after it closed), a
// one-shot reason, or the back-end's own cooldown.
class AppOpenCaller : public SingletonComponent<AppOpenCaller> {
public:
    AppOpenCaller() { dontDestroyOnLoad = true; }

    static constexpr float kBlockSeconds = 4;

    bool AO_BlockAppOpenAfterAds = false;
    bool AO_ActiveBlockTimer = false;
    float AO_BlockTimer = 0;
    float waitAdTimer = 0;
    static inline bool firstTimeOpenApp = true;
    static inline EOAAction OpenAdAction = EOAAction::NONE;
    static inline bool IgnoreAppOpenResume = false;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    engine::Routine Launch();
    std::vector<std::pair<engine::UIEvent<const std::string&>*, int>> closedListeners_;
    int fullScreenListener_ = 0;
};

}  // namespace game
