#pragma once
#include "engine/ui/UIEvent.h"
#include "game/analytics/RemoteConfig.h"
#include "game/common/SingletonComponent.h"

namespace game {

// A holder of one section of the custom configuration: kept for the whole app, it reads its
// section each time the remote configuration completes, from its creation until it is destroyed.
template <class T>
class ConfigHolder : public SingletonComponent<T> {
public:
    ConfigHolder() { this->dontDestroyOnLoad = true; }

protected:
    void Init() override {
        subscription_ = RemoteConfig::OnFetchComplete.AddListener([this] { OnFetchComplete(); });
    }
    void OnDestroy() override {
        if (subscription_) RemoteConfig::OnFetchComplete.RemoveListener(subscription_);
    }
    virtual void OnFetchComplete() = 0;

private:
    engine::UIEvent<>::Id subscription_ = 0;
};

}  // namespace game
