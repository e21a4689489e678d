/*
 * Settles the render scale by trying the environment variable, then the stored preference, then 0,
 * and Apply puts the result into the engine's render settings. The preference store must be in
 * place before Apply runs.
 */
#include "app/RenderScaleSetting.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StrictNumber.h"
#include "engine/render/RenderSettings.h"
#include "game/menus/SettingPanel.h"

namespace app {

namespace {
constexpr const char* kPref = game::SettingPanel::kRenderScalePref;

bool Usable(float scale) { return std::isfinite(scale) && scale >= 0 && scale <= 1; }
}  // namespace

// A refused variable falls through to the preference: with "1.5" set and 0.75 stored, a warning is
// logged and 0.75 is returned.
float RenderScaleSetting::Read(std::optional<std::string_view> env) {
    if (env) {
        float scale = 0;
        if (engine::StrictNumber::Parse(*env, scale, 0.0f, 1.0f)) return scale;
        engine::Debug::LogWarning(std::string(kEnv) + " = " + std::string(*env) + " is not a scale from 0 to 1; ignored");
    }
    const float stored = engine::PlayerPrefs::GetFloat(kPref, 0);
    if (Usable(stored)) return stored;
    engine::Debug::LogWarning(std::string("stored ") + kPref + " = " + std::to_string(stored) +
                              " is not a scale from 0 to 1; the scale is automatic");
    return 0;
}

void RenderScaleSetting::Apply() {
    const char* env = std::getenv(kEnv);
    // A null pointer must become nullopt, as a string_view cannot be built from it.
    engine::RenderSettings::renderScale = Read(env ? std::optional<std::string_view>(env) : std::nullopt);
}

}  // namespace app
