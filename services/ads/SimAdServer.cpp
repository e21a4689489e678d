/*
 * Settles each ad request with draws from one seeded generator: the delay, then whether the
 * request is filled, refused or left unanswered, and the details of that answer. Decide takes its
 * draws first and only then looks at the ad unit, so the same seed and sequence of requests give
 * the same results. Rates and weights come from the settings, with per-unit rules taking
 * precedence.
 */
#include "services/ads/SimAdServer.h"

#include <algorithm>
#include <cmath>

namespace services {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::AppOpen: return "APPOPEN";
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Mrec: return "MREC";
        case AdFormat::Native: return "NATIVE";
    }
    return "";
}

SimAdServer::SimAdServer(const SimNetworkSettings& settings) : settings_(settings), rng_(settings.seed) {}

const SimUnitRule* SimAdServer::RuleFor(const std::string& adUnitId) const {
    // The first matching rule wins; a later one for the same unit has no effect.
    for (const SimUnitRule& r : settings_.units)
        if (r.adUnitId == adUnitId) return &r;
    return nullptr;
}

double SimAdServer::Latency() {
    const LatencyModel& m = settings_.latency;
    double lo = std::max(0.0f, m.min), hi = std::max(lo, static_cast<double>(m.max));
    double v = 0;
    if (m.kind == "uniform") {
        v = lo + (hi - lo) * Uniform();
    } else {
        // Any kind other than "uniform" gives a log-normal delay: the normal is centred on
        // log(median), so a median of 0.8 comes back as exp(log 0.8) = 0.8 at its middle. The
        // floor of 0.001 keeps the logarithm finite.
        std::normal_distribution<double> normal(std::log(std::max(1e-3f, m.median)), std::max(0.0f, m.spread));
        v = std::exp(normal(rng_));
    }
    return std::clamp(v, lo, hi);
}

double SimAdServer::Revenue(AdFormat format) {
    const SimEcpm& e = settings_.ecpm;
    float ecpm = 0;
    switch (format) {
        case AdFormat::Interstitial: ecpm = e.interstitial; break;
        case AdFormat::Rewarded: ecpm = e.rewarded; break;
        case AdFormat::AppOpen: ecpm = e.appOpen; break;
        case AdFormat::Banner: ecpm = e.banner; break;
        case AdFormat::Mrec: ecpm = e.mrec; break;
        case AdFormat::Native: ecpm = e.native; break;
    }
    double spread = std::clamp(static_cast<double>(settings_.ecpmSpread), 0.0, 1.0);
    // eCPM is the price of a thousand impressions, hence the division. With an eCPM of 10 and a
    // spread of 0.2, a draw of 0 pays 0.008, one of 0.5 pays 0.010, and one near 1 almost 0.012.
    return std::max(0.0, ecpm * (1 + spread * (2 * Uniform() - 1)) / 1000.0);
}

LoadOutcome SimAdServer::Decide(AdFormat format, const std::string& adUnitId) {
    ++requests_;
    LoadOutcome out;
    // Every draw is taken whatever the answer, so one odd request does not shift the rest.
    out.latencySeconds = Latency();
    // The draws are taken left to right, so reordering or adding one changes every session
    // recorded for a seed.
    const double fillDraw = Uniform(), silentDraw = Uniform(), errorDraw = Uniform(), sourceDraw = Uniform(),
                 duplicateDraw = Uniform(), creativeDraw = Uniform();
    const double revenue = Revenue(format);
    const SimUnitRule* rule = RuleFor(adUnitId);
    const double fillRate = rule ? rule->fillRate : settings_.fillRate;
    const double silentRate = rule ? rule->neverAnswerRate : settings_.neverAnswerRate;

    // The order of these checks matters: an empty unit id fails even on a silent network, and
    // silence wins over a fill.
    if (adUnitId.empty()) {
        out.kind = LoadOutcome::Kind::Failed;
        out.error = settings_.invalidUnit;
        return out;
    }
    if (silentDraw < silentRate) {
        out.kind = LoadOutcome::Kind::NoAnswer;
        return out;
    }
    if (fillDraw >= fillRate) {
        out.kind = LoadOutcome::Kind::Failed;
        float total = 0;
        for (const SimErrorCode& e : settings_.loadErrors) total += std::max(0.0f, e.weight);
        // The last error is the fallback for when the loop picks none, as when all weights are
        // zero.
        out.error = settings_.loadErrors.empty() ? settings_.invalidUnit : settings_.loadErrors.back();
        // Weighted pick: with weights 3 and 1 and a draw of 0.8, pick starts at 3.2, drops to 0.2
        // after the first error and to -0.8 after the second, which is chosen.
        double pick = errorDraw * total;
        for (const SimErrorCode& e : settings_.loadErrors) {
            pick -= std::max(0.0f, e.weight);
            if (pick < 0) {
                out.error = e;
                break;
            }
        }
        return out;
    }
    out.kind = LoadOutcome::Kind::Filled;
    out.ad.id = nextAdId_++;
    out.ad.format = format;
    out.ad.adUnitId = adUnitId;
    if (!settings_.adSources.empty()) {
        auto n = settings_.adSources.size();
        // Scales the draw to an index: with three sources, 0.7 gives 2.1 and so index 2. The min
        // keeps rounding from reaching n.
        out.ad.adSource = settings_.adSources[std::min(n - 1, static_cast<size_t>(sourceDraw * static_cast<double>(n)))];
    }
    out.ad.revenueUsd = revenue;
    out.ad.creative = static_cast<int>(creativeDraw * 1e6);
    out.ad.duplicateCallbacks = duplicateDraw < settings_.duplicateCallbackRate;
    return out;
}

}  // namespace services
