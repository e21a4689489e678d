#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// Running the app headless on a script and reading what it printed.
namespace lanesplit::e2e {

struct Outcome {
    int code = -1;
    std::vector<nlohmann::json> summaries;  // the JSON lines, in order
    std::vector<std::string> lines;
    std::string output;
};

// Runs the app headless on a script, with its own empty store. Without ads unless `options` say
// otherwise: an interstitial would cover the screens a script presses.
inline Outcome RunScript(const std::string& script, const std::string& options = "--no-ads") {
    char dir[] = "/tmp/lanesplit-e2e-XXXXXX";
    Outcome o;
    if (!mkdtemp(dir)) return o;
    std::string cmd = "XDG_DATA_HOME=" + std::string(dir) + " " + LANESPLIT_APP_PATH + " --headless " + options + " --script " + script +
                      " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) o.output += buf;
    int status = pclose(p);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(o.output);
    for (std::string line; std::getline(in, line);) {
        o.lines.push_back(line);
        if (!line.empty() && line[0] == '{') o.summaries.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    std::system(("rm -rf " + std::string(dir)).c_str());
    return o;
}

// What a `print NAME` line of the script showed (the `nth` such line, from 0); empty when none.
inline std::string Printed(const Outcome& o, const std::string& name, int nth = 0) {
    const std::string prefix = name + ": ";
    for (const std::string& line : o.lines)
        if (line.rfind(prefix, 0) == 0 && nth-- == 0) return line.substr(prefix.size());
    return {};
}

// A script of this folder.
inline std::string Script(const char* name) { return std::string(LANESPLIT_DATA_DIR) + "/../tests/e2e/" + name; }

}  // namespace lanesplit::e2e
