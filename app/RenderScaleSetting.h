#pragma once
#include <optional>
#include <string_view>

namespace app {

// The 3D view's render scale for this session: LANESPLIT_RENDER_SCALE when set and readable,
// else the one the settings stored (SettingPanel::kRenderScalePref); 0 (automatic) when neither
// says otherwise. A value outside 0 … 1 is logged and ignored; 0 < scale < 0.5 draws at 0.5.
class RenderScaleSetting {
public:
    static constexpr const char* kEnv = "LANESPLIT_RENDER_SCALE";

    // `env` is the variable's text, when set.
    static float Read(std::optional<std::string_view> env);
    // Read with the process's environment, into RenderSettings::renderScale.
    static void Apply();
};

}  // namespace app
