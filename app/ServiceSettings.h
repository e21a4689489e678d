#pragma once
#include <filesystem>

#include "app/AppOptions.h"

namespace app {

// Installs the analytics, attribution and remote-configuration services of a session, their
// files beside the save:
//   events.jsonl        analytics events and user properties ($LANESPLIT_ANALYTICS=off: none)
//   ad_revenue.jsonl    ad revenue records of the attribution service
//   remote_config.json  the last good configuration document
// The configuration comes from --config-url, else $LANESPLIT_CONFIG_URL (none: offline); the
// attribution network from $LANESPLIT_ATTRIBUTION_NETWORK (unset: the attribution never arrives).
class ServiceSettings {
public:
    static void Install(const AppOptions& options, const std::filesystem::path& saveDirectory);
};

}  // namespace app
