/*
 * Reads the vehicle templates and road layouts from JSON and keeps just the records that pass
 * their check. Init fills each list on its own and only when it is empty, so data set beforehand
 * wins. An unusable list gives a warning and an empty result; an unusable entry gives a warning
 * and is skipped, and the rest still load.
 */
#include "game/ride/traffic/MainTrafficManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"

namespace game {

void MainTrafficManager::Init() {
    if (trafficTemplatesHighGfx.empty())
        for (const VehicleTemplate& t : LoadTemplates()) trafficTemplatesHighGfx.push_back(t.ToPrefab());
    if (trafficSegmentTypes.empty()) trafficSegmentTypes = LoadSegments();
}

std::vector<VehicleTemplate> MainTrafficManager::LoadTemplates() {
    std::vector<VehicleTemplate> out;
    const nlohmann::json list = engine::Assets::LoadJson(kTemplateList);
    if (!list.is_array()) {
        engine::Debug::LogWarning("traffic template list '" + kTemplateList + "' unusable; no traffic");
        return out;
    }
    for (const nlohmann::json& entry : list) {
        if (!entry.is_string()) {
            engine::Debug::LogWarning("traffic template list: entry is not a name, skipped");
            continue;
        }
        const std::string path = kTemplateFolder + entry.get<std::string>();
        // A fresh record for each entry, so fields absent from one file cannot carry over from the
        // file before. Problem is asked only after the record was read.
        VehicleTemplate t;
        std::string problem = engine::JsonUtility::FromJsonOverwrite(engine::Assets::LoadJson(path), t)
                                  ? t.Problem()
                                  : std::string("not a vehicle record");
        if (!problem.empty()) {
            engine::Debug::LogWarning("traffic template '" + path + "' skipped: " + problem);
            continue;
        }
        out.push_back(std::move(t));
    }
    return out;
}

std::string MainTrafficManager::SegmentProblem(const TrafficSegment& s) {
    if (s.segmentName.empty()) return "no name";
    if (s.lanes.empty()) return "no lanes";
    // The negated test also refuses NaN, which a plain "<= 0" would let through.
    if (!(s.laneWidth > 0)) return "lane width must be positive";
    // is_sorted accepts equal neighbours, so adjacent_find is needed to refuse a lane given twice,
    // such as 1, 1, 4.
    if (!std::is_sorted(s.lanes.begin(), s.lanes.end()) ||
        std::adjacent_find(s.lanes.begin(), s.lanes.end()) != s.lanes.end())
        return "lanes must rise left to right";
    // The flag must be true exactly when the list has entries.
    if (s.hasOppositeLanes != !s.oppositeLanes.empty()) return "opposite-lane flag and list disagree";
    // Rising when read backwards means falling when read forwards: -2, -5 passes and -5, -2 does
    // not.
    if (!std::is_sorted(s.oppositeLanes.rbegin(), s.oppositeLanes.rend()) ||
        std::adjacent_find(s.oppositeLanes.begin(), s.oppositeLanes.end()) != s.oppositeLanes.end())
        return "opposite lanes must fall from the centre line outwards";
    // The left edge of the leftmost own lane; front() is valid because empty lanes were refused
    // above. Lanes at 2 and 6 with a width of 4 divide at 0, so the first opposite lane must lie
    // below 0. The opposite list falls, so its first entry speaks for the rest.
    const float divide = s.lanes.front() - s.laneWidth / 2;
    if (!s.oppositeLanes.empty() && !(s.oppositeLanes.front() < divide))
        return "opposite lanes must lie left of the own carriageway";
    return {};
}

std::vector<TrafficSegment> MainTrafficManager::LoadSegments() {
    std::vector<TrafficSegment> out;
    const nlohmann::json list = engine::Assets::LoadJson(kSegments);
    if (!list.is_array()) {
        engine::Debug::LogWarning("road layouts '" + kSegments + "' unusable; no layouts");
        return out;
    }
    for (const nlohmann::json& entry : list) {
        TrafficSegment s;
        std::string problem = engine::JsonUtility::FromJsonOverwrite(entry, s) ? SegmentProblem(s)
                                                                               : std::string("not a layout record");
        if (!problem.empty()) {
            engine::Debug::LogWarning("road layout '" + s.segmentName + "' skipped: " + problem);
            continue;
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace game
