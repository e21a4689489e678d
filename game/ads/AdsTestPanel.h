#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Text;
}

namespace game {

class NativeUIManager;

// The test panel of the ads: the last status line of each format and what the networks paid this
// session. Present only in the "AdsTest" scene.
class AdsTestPanel : public engine::Component {
public:
    engine::Text* txtFA = nullptr;
    engine::Text* txtRW = nullptr;
    engine::Text* txtAO = nullptr;
    engine::Text* txtBN = nullptr;
    engine::Text* txtMREC = nullptr;
    engine::Text* txtRevenue = nullptr;
    NativeUIManager* native = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<engine::UIEvent<const std::string&>*, int>> listeners_;
    bool nativeShown_ = false;
};

}  // namespace game
