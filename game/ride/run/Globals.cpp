#include "game/ride/run/Globals.h"

#include "engine/core/Application.h"
#include "game/progress/PlayerDataPref.h"

namespace game {

// Every known level rides at the same engine quality and 60 fps; only the weather effects differ.
void Globals::AdjustGraphicsQuality() {
    switch (static_cast<GraphicsQuality>(PlayerDataPref::GameGraphicSetting())) {
        case GraphicsQuality::High:
        case GraphicsQuality::Medium: showWeatherEffects = true; break;
        case GraphicsQuality::Low: showWeatherEffects = false; break;
        default: return;
    }
    engine::QualitySettings::SetQualityLevel(1);
    engine::Application::targetFrameRate = 60;
}

}  // namespace game
