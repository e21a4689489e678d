/*
 * Runs the registered benchmarks with a reporter that stores results instead of printing them,
 * launches the game for the window's timings, and prints both as one aligned table. Selected
 * figures are looked up by full benchmark name, so renaming a benchmark or changing its arguments
 * or iterations means changing the text here too. A negative number stands for a missing figure in
 * the helpers and ends up as "n/a", so a filtered or failed benchmark does not stop the table.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// `make bench`: every benchmark of this program, then the window's figures read from the game
// itself, printed as one table. Options are Google Benchmark's (--benchmark_filter=…).
namespace {

struct Row {
    std::string what, value;
};

class Collector : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the benchmarks run; the usual context header is not printed.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // A failed run leaves no entry, so its row shows "n/a" and not a misleading time.
            if (r.error_occurred) continue;
            Result& out = results[r.benchmark_name()];
            // Time per iteration, in the unit the benchmark was registered with. A later run of
            // the same name replaces it.
            out.time = r.GetAdjustedRealTime();
            out.unit = benchmark::GetTimeUnitString(r.time_unit);
            for (const auto& [name, c] : r.counters) out.counters[name] = c.value;
        }
    }
    struct Result {
        double time = 0;
        std::string unit;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Result> results;
};

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Runs the game and returns what it printed.
std::string RunGame(const std::string& env, const std::string& args) {
    // Without a display the game is given SDL's offscreen video driver, so the window figures can
    // still be attempted.
    const char* display = std::getenv("DISPLAY");
    const std::string video = display && *display ? "" : "SDL_VIDEODRIVER=offscreen ";
    // The variables precede the program in the shell command and so apply to this launch only. The
    // data directory is the bench's own, and stderr is dropped to keep the text to what the game
    // prints on stdout.
    const std::string cmd = video + env + " SDL_AUDIODRIVER=dummy XDG_DATA_HOME=/tmp/lanesplit_bench_data " +
                            std::string(LANESPLIT_APP_PATH) + " " + args + " 2>/dev/null";
    std::string out;
    // When the command cannot be started the text stays empty, After then finds no key, and the
    // row becomes "n/a".
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// The number after `key` in `text`, or a negative number when it is missing.
double After(const std::string& text, const std::string& key) {
    // std::atof skips leading blanks and stops at the first character that is not part of a
    // number: "first frame ms: 412.5 after start" gives 412.5.
    const std::size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + key.size());
}

// Works on its own copy, so sorting leaves the caller's order alone. Five values give the one at
// index 2; an even count gives the upper of the middle two.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

std::string OrNone(double v, int decimals) { return v < 0 ? "n/a" : Fixed(v, decimals); }

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own options out of the argument list before the run.
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& r = collector.results;
    // Tests for the name and the counter before indexing, since operator[] on a map would insert a
    // zero that then looks like a measurement.
    auto counter = [&](const std::string& name, const std::string& c) {
        auto it = r.find(name);
        return it == r.end() || !it->second.counters.count(c) ? -1.0 : it->second.counters[c];
    };
    auto time = [&](const std::string& name) {
        auto it = r.find(name);
        return it == r.end() ? -1.0 : it->second.time;
    };

    std::vector<Row> rows;
    rows.push_back({"seeded ride, noon with flare: sim s per wall s", OrNone(counter("BM_SeededRide/0/real_time", "sim_s_per_s"), 0)});
    rows.push_back({"seeded ride, night: sim s per wall s", OrNone(counter("BM_SeededRide/1/real_time", "sim_s_per_s"), 0)});
    for (int n : {15, 60, 150}) {
        // The library appends the iteration count and "manual_time" to the name, so both are part
        // of the key.
        const std::string name = "BM_RideStep/" + std::to_string(n) + "/iterations:3/manual_time";
        rows.push_back({"ride step, " + std::to_string(n) + " vehicles (" + OrNone(counter(name, "alive"), 0) +
                            " alive), autopilot: us",
                        OrNone(time(name), 1)});
    }
    const double s15 = time("BM_RideStep/15/iterations:3/manual_time"),
                 s150 = time("BM_RideStep/150/iterations:3/manual_time");
    // Both times must be above zero, which rules out the -1 of a missing result and a division by
    // zero. With 20 us for 15 vehicles and 90 us for 150, the row reads "4.5x".
    rows.push_back({"ride step, 150 / 15 vehicles", s15 > 0 && s150 > 0 ? Fixed(s150 / s15, 1) + "x" : "n/a"});
    rows.push_back({"allocations per step, noon / night",
                    OrNone(counter("BM_AllocationsPerStep/0/iterations:1", "per_step"), 3) + " / " +
                        OrNone(counter("BM_AllocationsPerStep/1/iterations:1", "per_step"), 3)});

    // Only the variable's presence counts: set to "0" or to nothing, it still skips the window
    // runs.
    const char* skip = std::getenv("LANESPLIT_BENCH_NO_WINDOW");
    if (!skip) {
        std::vector<double> first;
        for (int i = 0; i < 5; ++i) first.push_back(After(RunGame("", "--frames 1 --stats"), "first frame ms: "));
        rows.push_back({"start to first frame (the splash): ms (median of 5)", OrNone(Median(first), 1)});
        // The ride itself: a launch straight into a ride opens with a full-screen ad over it.
        const std::string ride = "--no-ads --ride Endless --seed 7 --scene map1Day --location Desert --frames 600 --stats";
        // The fixed scales show what a smaller view saves once it is stretched over the window.
        for (const std::string& scale : {std::string(""), std::string("1"), std::string("0.75"), std::string("0.5")}) {
            // An empty scale leaves the variable out of the command, so the game falls back on its
            // stored or automatic one.
            const std::string env = "LP_NUM_THREADS=2" + (scale.empty() ? "" : " LANESPLIT_RENDER_SCALE=" + scale);
            // One launch supplies both the median and the 95th percentile, so the two figures
            // describe the same ride.
            const std::string out = RunGame(env, ride);
            const std::string label = scale.empty() ? "automatic render scale" : "render scale " + scale;
            rows.push_back({"window 1280x720, 2 threads, ride without ads, " + label + ": median / p95 ms",
                            OrNone(After(out, "median "), 2) + " / " + OrNone(After(out, "p95 "), 2)});
        }
    }
    for (const auto& [name, res] : r) {
        // rfind with position 0 matches only at the start of the name. These families have rows
        // above, so a new argument added to one of them appears in the table only once it gets its
        // own row there.
        if (name.rfind("BM_SeededRide", 0) == 0 || name.rfind("BM_RideStep", 0) == 0 ||
            name.rfind("BM_AllocationsPerStep", 0) == 0)
            continue;
        rows.push_back({name + ": " + res.unit, Fixed(res.time, 2)});
    }

    // The widest label sets the first column, so the values line up; the same width serves the
    // heading, the rule and the rows.
    std::size_t width = 0;
    for (const Row& row : rows) width = std::max(width, row.what.size());
    std::printf("%-*s  %s\n", static_cast<int>(width), "figure", "value");
    std::printf("%s  %s\n", std::string(width, '-').c_str(), std::string(12, '-').c_str());
    for (const Row& row : rows) std::printf("%-*s  %s\n", static_cast<int>(width), row.what.c_str(), row.value.c_str());
    benchmark::Shutdown();
    return 0;
}
