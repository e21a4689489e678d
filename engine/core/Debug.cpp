/*
 * Sends console lines to a replaceable sink or, without one, to stderr, with one mutex guarding
 * both.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex sinkMutex;
std::function<void(Debug::Level, const std::string&)> sink;
}  // namespace

void Debug::SetSink(std::function<void(Level, const std::string&)> s) {
    std::lock_guard lock(sinkMutex);
    sink = std::move(s);
}

void Debug::Write(Level level, const std::string& text) {
    if (level == Level::Info && !enabled) return;
    // Held during the sink call too, so SetSink from another thread waits until that call returns.
    std::lock_guard lock(sinkMutex);
    if (sink) {
        sink(level, text);
        return;
    }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

}  // namespace engine
