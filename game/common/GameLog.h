#pragma once
#include <string>

namespace game {

// The app's log lines. Written only while the debug switch is on (engine::Debug::enabled).
class GameLog {
public:
    static void Log(const std::string& text);
    static void LogPink(const std::string& text);
    static void CheckPoint(const std::string& name);
    static void CheckPoint(const std::string& name, const std::string& text);
    static void CheckPointRed(const std::string& name);
    static void CheckLine(const std::string& file, int line, const std::string& text);
    static void Todo(const std::string& name, const std::string& text);
};

}  // namespace game
