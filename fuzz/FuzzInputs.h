#pragma once
#include <string>
#include <string_view>

namespace fuzz {

// What the fuzz targets feed arbitrary bytes to. Each returns an empty string when the input was
// handled soundly, else what went wrong (a value the writer wrote that did not read back). A crash,
// hang or sanitizer report is a finding too. The regression test replays tests/fuzz/<target>/*.
class FuzzInputs {
public:
    // The preference file reader; whatever it accepts must write and read back unchanged.
    static std::string PrefFile(std::string_view bytes);
    // The save cipher's decoder under both keys; a decoded text must encode back to the same.
    static std::string Cipher(std::string_view bytes);
    // The loaders of data/: the first byte picks one, the rest is its file.
    static std::string DataAsset(std::string_view bytes);
    // The input script parser.
    static std::string Script(std::string_view bytes);
    // The command line: arguments separated by NUL bytes.
    static std::string CommandLine(std::string_view bytes);
};

}  // namespace fuzz
