#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine's console. Info lines are written only while `enabled` is set (the app's debug
// switch); warnings and errors always reach the sink.
class Debug {
public:
    enum class Level { Info, Warning, Error };
    static inline bool enabled = false;
    static void Log(const std::string& text) { Write(Level::Info, text); }
    static void LogWarning(const std::string& text) { Write(Level::Warning, text); }
    static void LogError(const std::string& text) { Write(Level::Error, text); }
    // Replaces the output (stderr by default); tests capture lines through it.
    static void SetSink(std::function<void(Level, const std::string&)> sink);
    static void Write(Level level, const std::string& text);
};

}  // namespace engine
