/*
 * Turns a readable texture into PNG bytes in memory and, through Write, into a file. Encode packs
 * the pixels into an RGBA buffer with the rows reversed and has stb_image_write append its output
 * to a vector. Write encodes before it opens the file, so a texture without pixels leaves an
 * existing file as it was.
 */
#include "engine/render/Png.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "engine/render/Texture.h"

// The one definition of the encoder in the program.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::Png {

std::vector<std::uint8_t> Encode(const Texture2D& texture) {
    const int w = texture.width(), h = texture.height();
    // The cast comes first so that the whole product is computed in std::size_t rather than int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    // Our row 0 is the bottom; PNG starts at the top.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With h = 4, output row 0 reads texture row 3 and output row 3 reads row 0.
            Color32 c = texture.GetPixel(x, h - 1 - y);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    std::vector<std::uint8_t> out;
    // Captures nothing, so that it converts to the plain function pointer stb takes; the vector
    // travels through `context`.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        auto* d = static_cast<std::uint8_t*>(data);
        bytes->insert(bytes->end(), d, d + size);
    };
    // The last argument is the row stride in bytes. A zero-sized texture skips the call and leaves
    // `out` empty, which Write reports.
    if (w > 0 && h > 0) stbi_write_png_to_func(append, &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

bool Write(const Texture2D& texture, const std::string& path) {
    std::vector<std::uint8_t> bytes = Encode(texture);
    if (bytes.empty()) {
        Log::Error("PNG " + path + ": the texture has no pixels");
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("PNG " + path + ": " + std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose flushes what is still buffered, so a full disk may show only here. It stands before
    // `&& ok` so that the file is closed after a short write too.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) Log::Error("PNG " + path + ": write failed");
    return ok;
}

}  // namespace engine::Png
