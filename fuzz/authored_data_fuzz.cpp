// Fuzzes the start-up check of the authored data, the one the program runs: the input's first
// byte picks one file of the real assets folder (cards, decks, schedules, tuning, the shell's
// files and the ads'), the rest replaces that file's text. Every input must load or end in one
// AssetError; anything else (a crash, another exception, a sanitizer report) is a finding.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/AssetError.h"
#include "AuthoredData.h"

namespace fs = std::filesystem;

namespace {

struct Fixture {
    fs::path folder;
    std::vector<fs::path> files;  // relative to folder, sorted
    std::vector<std::string> originals;

    Fixture() {
        const char* base = std::getenv("TMPDIR");
        folder = fs::path(base ? base : "/tmp") / ("deckfront-fuzz-assets-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::copy(DECKFRONT_SOURCE_ASSETS, folder, fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) originals.push_back(Read(folder / f));
    }
    ~Fixture() { fs::remove_all(folder); }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << text;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size == 0) return 0;
    std::size_t which = data[0] % fixture.files.size();
    fs::path target = fixture.folder / fixture.files[which];
    Fixture::Write(target, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        AuthoredData::Load(fixture.folder);
    } catch (const AssetError&) {
        // The clear error path: one line per problem, naming the file and the field.
    }
    Fixture::Write(target, fixture.originals[which]);
    return 0;
}
