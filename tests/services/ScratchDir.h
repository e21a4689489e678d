#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// A directory of its own for the running test, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("lanesplit-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name() + "-" +
                 std::to_string(++made));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Files in the directory whose names start with `prefix`.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& f : std::filesystem::directory_iterator(path_))
            n += f.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
