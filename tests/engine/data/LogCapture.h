/*
 * Puts itself in as the engine's log sink and keeps each line with its level, in order, so that a
 * test can count or search them and clear them between steps.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

// Collects engine log lines for the lifetime of the object.
class LogCapture {
public:
    using Level = engine::Debug::Level;

    LogCapture() {
        engine::Debug::SetSink([this](Level level, const std::string& text) { lines_.emplace_back(level, text); });
    }
    // Passes null rather than an earlier sink, so captures must not overlap in time.
    ~LogCapture() { engine::Debug::SetSink(nullptr); }
    // The sink holds this object's address; a copy's destructor would remove the sink while the
    // original still needs it.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(Level level) const {
        int n = 0;
        for (const auto& line : lines_) n += line.first == level;
        return n;
    }
    bool Contains(Level level, std::string_view part) const {
        for (const auto& line : lines_)
            if (line.first == level && line.second.find(part) != std::string::npos) return true;
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::pair<Level, std::string>> lines_;
};
