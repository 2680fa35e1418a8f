// make_icons OUTDIR SIZE...: writes the program's icon as OUTDIR/SIZExSIZE/apps/deckfront.png
// for every size, the layout of the desktop's icon theme. Run by the build.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AppIcon.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons OUTDIR SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > AppIcon::kMasterSize) {
            std::fprintf(stderr, "make_icons: size \"%s\" is not from 1 to %d\n", argv[i], AppIcon::kMasterSize);
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!engine::Png::Write(*AppIcon::Draw(size), (folder / "deckfront.png").string())) return 1;
    }
    return 0;
}
