#pragma once
#include <cstdint>
#include <string>

namespace plat::gfx::test {

// A BMP of the old kind, whose 12-byte core header gives the size as two unsigned 16-bit words,
// with 24-bit rows of one colour (0xRRGGBB) when `rows` is set, else the header alone.
inline std::string coreHeaderBmp(uint16_t width, uint16_t height, uint32_t rgb = 0, bool rows = true)
{
    auto le = [](std::string& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += char(uint8_t(v >> (8 * i)));
    };
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rows ? rowBytes * height : 0;
    std::string b = "BM";
    le(b, 26 + pixelBytes, 4);
    le(b, 0, 4);
    le(b, 26, 4);
    le(b, 12, 4);
    le(b, width, 2);
    le(b, height, 2);
    le(b, 1, 2);  // planes
    le(b, 24, 2); // bits per pixel
    for (uint32_t y = 0; rows && y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x)
            b += {char(rgb & 0xFF), char((rgb >> 8) & 0xFF), char((rgb >> 16) & 0xFF)};
        b.append(rowBytes - uint32_t(width) * 3, '\0');
    }
    return b;
}

// The 35-byte damaged BMP a fuzzer found: a core header of 0xFF8E x 0xFFD8, that is 65422 x 65496
// pixels at 8 bits, which a decoder would allocate 4.28 GB for before it finds the data missing.
inline std::string damagedCoreHeaderBmp()
{
    return std::string("BM\x00\x00\x7e\x00\x3f\x00\x00\x00\xb5\x46\xe9\x00\x0c\x00\x00\x00\x8e\xff\xd8\xff\x09\x00\x08\x00"
                       "\x00\x00\x00\x00\xff\xff\xb9\xb9\xb9",
        35);
}

} // namespace plat::gfx::test
