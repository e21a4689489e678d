/*
 * Connects each status channel to its label for as long as the panel lives, and polls the rest in
 * Update: the revenue line is rewritten each frame, and the native ad is requested, then shown.
 */
#include "game/ads/AdsTestPanel.h"

#include "engine/data/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobMediation.h"
#include "game/ads/NativeUIManager.h"
#include "game/common/Brask_Event.h"
#include "services/ads/AdNetworks.h"

namespace game {

void AdsTestPanel::Awake() {
    const std::pair<Brask_Event::Channel*, engine::Text**> channels[] = {
        {&Brask_Event::Common::FA_UpdateStatus, &txtFA},   {&Brask_Event::Common::RW_UpdateStatus, &txtRW},
        {&Brask_Event::Common::AO_UpdateStatus, &txtAO},   {&Brask_Event::Common::BN_UpdateStatus, &txtBN},
        {&Brask_Event::Common::MRec_UpdateStatus, &txtMREC}};
    // The listener keeps the address of the label field, not its value, so a label assigned after
    // Awake still works and a null one is skipped.
    for (auto [channel, label] : channels)
        listeners_.emplace_back(channel, channel->AddListener([label = label](const std::string& status) {
            if (*label) (*label)->text = status;
        }));
}

void AdsTestPanel::OnDestroy() {
    // The channels are static and outlive the panel; a listener left behind would write through a
    // destroyed panel.
    for (auto& [channel, id] : listeners_) channel->RemoveListener(id);
    listeners_.clear();
}

void AdsTestPanel::Update() {
    if (txtRevenue)
        txtRevenue->text = engine::Format("Paid this session: {0:F4} USD",
                                          services::AdNetworks::Current().history().revenueUsd());
    // The native view asks for its ad once the Google SDK has started, and shows it once it came.
    if (!native || nativeShown_ || !AdmobMediation::IsInitComplete) return;
    // Show's result is stored, so a failed show is tried again next frame and a successful one
    // ends the polling.
    if (!native->IsReady()) native->Request("intro");
    else nativeShown_ = native->Show();
}

}  // namespace game
