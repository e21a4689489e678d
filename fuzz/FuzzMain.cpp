// A libFuzzer target; FUZZ_INPUT names the FuzzInputs check it feeds (set by cmake/Fuzz.cmake).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = fuzz::FuzzInputs::FUZZ_INPUT({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "fuzz: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
