/*
 * Wraps a text in a label and rich-text colour tags and passes it to Write, which drops the line
 * while debug output is disabled.
 */
#include "game/common/GameLog.h"

#include "engine/core/Debug.h"

namespace game {

namespace {
// The test comes after the caller has built the line, so a disabled log still costs the string
// work.
void Write(const std::string& line) {
    if (engine::Debug::enabled) engine::Debug::Log(line);
}
}  // namespace

void GameLog::Log(const std::string& text) { Write("<color=yellow>[LOG]" + text + "</color>"); }

void GameLog::LogPink(const std::string& text) { Write("<color=#FF00E6>[LOG]" + text + "</color>"); }

void GameLog::CheckPoint(const std::string& name) { Write("<color=yellow>[CHECK POINT]-[" + name + "]</color>"); }

void GameLog::CheckPoint(const std::string& name, const std::string& text) {
    Write("<color=yellow>[CHECK POINT]-[" + name + "] - " + text + "</color>");
}

void GameLog::CheckPointRed(const std::string& name) { Write("<color=red>[CHECK POINT]-[" + name + "]</color>"); }

void GameLog::CheckLine(const std::string& file, int line, const std::string& text) {
    Write("<color=yellow>[CHECK LINE]-[" + file + "] at line " + std::to_string(line) + " : " + text + "</color>");
}

void GameLog::Todo(const std::string& name, const std::string& text) {
    Write("<color=#1AFFFF>[TODO]-[" + name + "] - " + text + "</color>");
}

}  // namespace game
