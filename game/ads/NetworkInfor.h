#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"

namespace game {

// The choice of mediation back-end and its ad unit ids: the "dataNetwork" text of the remote
// configuration, read like the ads configuration. Ad unit ids are deployment values only.
struct MaxInfor {
    std::string idOA, idFA, idRW, idBN, idMREC;
};
ENGINE_JSON_RECORD(MaxInfor, idOA, idFA, idRW, idBN, idMREC)

// One native placement's waterfall, matched by index with the native placements of the ads
// configuration.
struct NativeInfo {
    bool isUseAllPrice = false;
    std::string idAllPrice, idMediumPrice, idHighPrice;
};
ENGINE_JSON_RECORD(NativeInfo, isUseAllPrice, idAllPrice, idMediumPrice, idHighPrice)

struct AdmobInfor {
    std::string idFA, idRW, idAO, idBN, idMREC;
    std::vector<NativeInfo> nativeInfos;
};
ENGINE_JSON_RECORD(AdmobInfor, idFA, idRW, idAO, idBN, idMREC, nativeInfos)

// Options of the MAX back-end.
struct Type0Options {
    bool ao_UseAllAdmob = false;
    bool ao_ShowAfterFullScreenAds = false;
    bool ao_ShowAfterFullScreenAds2 = false;
    bool mrec_UseAllAdmob = false;
};
ENGINE_JSON_RECORD(Type0Options, ao_UseAllAdmob, ao_ShowAfterFullScreenAds, ao_ShowAfterFullScreenAds2, mrec_UseAllAdmob)

struct Type1Options {
    bool mrec_UseAllMax = false;  // accepted; nothing depends on it
};
ENGINE_JSON_RECORD(Type1Options, mrec_UseAllMax)

struct NetworkInfor {
    static constexpr int kMax = 0;
    static constexpr int kAdmob = 1;

    int typeMediation = kMax;
    MaxInfor maxInforIns;
    AdmobInfor admobInforIns;
    Type0Options type0;
    Type1Options type1;

    static std::optional<NetworkInfor> Parse(const std::string& text);
};
ENGINE_JSON_RECORD(NetworkInfor, typeMediation, maxInforIns, admobInforIns, type0, type1)

}  // namespace game
