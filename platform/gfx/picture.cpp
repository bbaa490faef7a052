/*
 * Reads, measures and decodes picture files into a Picture's frames, and writes surfaces out as
 * PNG files. A load first runs File::read, which gets the bytes under a size cap and checks the
 * header against the picture limits; only then does a decoder run. PNGs go through readPngRows,
 * while GIF, JPEG and BMP go through SDL2_image, and toSurface converts every SDL surface to the
 * ABGR8888 layout. Each load clears the frames and the error first, so a failed load leaves an
 * empty picture whose error() says why. savePng encodes into memory through an append-only SDL
 * stream, then writes straight into a pipe or character device, or hands the bytes to replaceFile.
 */
#include "platform/gfx/picture.h"
#include "platform/gfx/picture_header.h"
#include "platform/gfx/png_rows.h"
#include "platform/system/file_replace.h"
#include "platform/system/file_system.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::gfx {

namespace {

// Our pixel value 0xAABBGGRR is SDL's ABGR8888.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;

// Returns an empty surface for a null or zero-sized input or when the conversion fails; `in` stays
// the caller's to free.
Surface toSurface(SDL_Surface* in)
{
    if (!in || in->w <= 0 || in->h <= 0)
        return {};
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(in, kFormat, 0);
    if (!converted)
        return {};
    // Rows are copied one at a time because the SDL pitch may be wider than width * 4; if the lock
    // fails, the surface keeps its size without the decoded pixels.
    Surface out(converted->w, converted->h);
    if (SDL_LockSurface(converted) == 0) {
        for (int y = 0; y < converted->h; ++y)
            std::memcpy(out.row(y), static_cast<const uint8_t*>(converted->pixels) + ptrdiff_t(y) * converted->pitch,
                size_t(converted->w) * 4);
        SDL_UnlockSurface(converted);
    }
    // Formats without alpha come back with alpha 0 in some SDL versions: make them opaque.
    if (!SDL_ISPIXELFORMAT_ALPHA(in->format->format) && in->format->Amask == 0 && !SDL_HasColorKey(in))
        for (uint32_t& p : out.pixels())
            p |= 0xFF000000u;
    SDL_FreeSurface(converted);
    return out;
}

// Larger files are no picture the program shows; the header check refuses far smaller ones.
constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t(256) << 20;

// A pipe or a device named as a picture is refused, never waited on.
std::optional<std::string> readFile(const std::string& path) { return sys::readFileBytes(path, kMaxPictureFileBytes); }

// PNGs are decoded by our own reader, whose errors come back as words instead of libpng's lines
// on standard error.
Surface decodePng(const std::string& bytes, std::string& error)
{
    // The start callback sizes `out` before any row arrives, so out.row(y) exists for every row
    // the reader gives.
    Surface out;
    const bool decoded = readPngRows(
        bytes, [&](int width, int height) { out = Surface(width, height, 0); },
        [&](int y, const uint32_t* pixels) {
            std::memcpy(out.row(y), pixels, size_t(out.width()) * 4);
            return true;
        },
        error);
    // On failure a partly filled surface is dropped and an empty one returned, with `error` set by
    // the reader.
    return decoded ? std::move(out) : Surface();
}

// PNG gets null here because Picture::load sends PNGs to decodePng before reaching this. The
// caller owns the returned surface and closes the stream.
SDL_Surface* decodeStill(SDL_RWops* rw, PictureHeader::Format format)
{
    switch (format) {
    case PictureHeader::Format::Png:
        break; // decodePng
    case PictureHeader::Format::Gif:
        return IMG_LoadGIF_RW(rw);
    case PictureHeader::Format::Jpeg:
        return IMG_LoadJPG_RW(rw);
    case PictureHeader::Format::Bmp:
        return IMG_LoadBMP_RW(rw);
    }
    return nullptr;
}

// An SDL stream that appends what is written to `bytes`; closing it frees it.
SDL_RWops* appendingStream(std::string& bytes)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) { return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const Sint64 end = Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // Only where it stands, at its end: what is written is never gone back over.
        return offset == 0 && whence != RW_SEEK_SET ? end : -1;
    };
    // Reads yield nothing: the stream only takes bytes.
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Each item is appended whole, so the full count is reported; a write of size 4 and count 3
    // appends 12 bytes.
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Closing frees only the SDL_RWops, and the caller's string keeps what was written.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// The bytes of a PNG file of the surface, made in memory.
std::optional<std::string> encodePng(const Surface& surface, std::string& error)
{
    if (surface.isEmpty()) {
        error = "the picture is empty";
        return std::nullopt;
    }
    // The SDL surface wraps the Surface's own pixels with a pitch of width * 4, and it is freed
    // before this function returns.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(surface.pixels().data()),
        surface.width(), surface.height(), 32, surface.width() * 4, kFormat);
    if (!s) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::string bytes;
    SDL_RWops* stream = appendingStream(bytes);
    // Passing 1 makes IMG_SavePNG_RW close the stream, which through appendingStream's close frees
    // it; a null stream skips encoding and reports IMG's error.
    const bool encoded = stream && IMG_SavePNG_RW(s, stream, 1) == 0;
    SDL_FreeSurface(s);
    if (!encoded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    return bytes;
}

// Writes into what stands at `path` (a pipe, a device) as it is.
bool writeInto(const std::string& path, const std::function<bool(sys::TextWriter&)>& write)
{
    // There is no O_CREAT or O_TRUNC, so the path must already exist, which savePng checks with
    // stat before choosing this route.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    sys::TextWriter writer = sys::TextWriter::adopt(fd);
    const bool written = write(writer);
    // The writer has adopted fd, so close releases it; close runs even after a failed write, and
    // the result is true only if both succeeded.
    return writer.close() && written;
}

} // namespace

// An empty still gives a picture with no frames, so isEmpty holds.
Picture::Picture(Surface still)
{
    if (!still.isEmpty())
        m_frames.push_back({std::move(still), 0});
}

const Surface& Picture::image() const
{
    // A static empty surface gives a reference that stays valid for an empty picture.
    static const Surface none;
    return isEmpty() ? none : m_frames.front().image;
}

void Picture::addFrame(Surface image, int delayMs)
{
    // Empty images are dropped, so a GIF frame that fails to convert shortens the animation and
    // leaves no empty frame; width() and height() always come from a real image.
    if (!image.isEmpty())
        m_frames.push_back({std::move(image), delayMs});
}

void Picture::clear()
{
    m_frames.clear();
    m_error.clear();
}

std::optional<Picture::File> Picture::File::read(const std::string& path, std::string& error)
{
    if (path.empty()) {
        error = "no file name";
        return std::nullopt;
    }
    // The read is capped at 256 MiB, so the size later cast to int in load (at most 268,435,456)
    // stays below INT_MAX.
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        error = "cannot read the file";
        return std::nullopt;
    }
    // The decoders allocate what the header asks for: measure it first.
    const std::optional<PictureHeader> header = readPictureHeader(*bytes);
    if (!header) {
        error = "not a PNG, GIF, JPEG or BMP picture";
        return std::nullopt;
    }
    if (!withinPictureLimits(*header)) {
        error = "picture too large";
        return std::nullopt;
    }
    return File{std::move(*bytes), *header};
}

bool Picture::load(const std::string& path)
{
    clear();
    // When read fails, m_error holds its reason; otherwise load(File) clears it again before
    // decoding.
    const std::optional<File> file = File::read(path, m_error);
    return file && load(*file);
}

bool Picture::load(const File& file, bool firstFrameOnly)
{
    clear();
    // An animated GIF is tried first; when SDL gives no frames, control falls through to the
    // still-GIF path below, which yields the first frame or IMG's error.
    if (file.header.format == PictureHeader::Format::Gif && !firstFrameOnly) {
        SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), int(file.bytes.size()));
        if (IMG_Animation* anim = rw ? IMG_LoadGIFAnimation_RW(rw) : nullptr) {
            for (int i = 0; i < anim->count; ++i)
                addFrame(toSurface(anim->frames[i]), anim->delays ? anim->delays[i] : 0);
            IMG_FreeAnimation(anim);
        }
        if (rw)
            SDL_RWclose(rw);
        if (!isEmpty())
            return true;
    }
    if (file.header.format == PictureHeader::Format::Png) {
        // PNG never reaches SDL_image; decodePng has already written any error into m_error.
        addFrame(decodePng(file.bytes, m_error), 0);
        return !isEmpty();
    }
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), int(file.bytes.size()));
    SDL_Surface* still = rw ? decodeStill(rw, file.header.format) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    // A null from decodeStill or from the stream is reported with SDL_image's last error.
    if (!still) {
        m_error = IMG_GetError();
        return false;
    }
    addFrame(toSurface(still), 0);
    SDL_FreeSurface(still);
    // Here a surface was decoded but was zero-sized or failed conversion in toSurface.
    if (isEmpty()) {
        m_error = "empty or undecodable picture";
        return false;
    }
    return true;
}

Picture Picture::fromFile(const std::string& path)
{
    // The load result is dropped because the returned picture's isEmpty() and error() say the
    // same.
    Picture p;
    p.load(path);
    return p;
}

bool savePng(const Surface& surface, const std::string& path, std::string& error)
{
    const std::optional<std::string> bytes = encodePng(surface, error);
    if (!bytes)
        return false;
    struct stat target {};
    // Only an existing FIFO or character device is written in place; a missing path, a regular
    // file or a failed stat goes through replaceFile.
    const bool stream = ::stat(path.c_str(), &target) == 0 && (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode));
    // errno is reset so that a failure that sets no errno gets the fallback words, not a stale
    // code from stat or an earlier call.
    errno = 0;
    const auto write = [&bytes](sys::TextWriter& writer) { return writer.writeBytes(*bytes); };
    if (stream ? writeInto(path, write) : sys::replaceFile(path, write))
        return true;
    error = errno ? std::strerror(errno) : "it could not be put in place";
    return false;
}

bool savePng(const Surface& surface, const std::string& path)
{
    std::string error;
    // The reason for a failure is dropped; only success is reported.
    return savePng(surface, path, error);
}

} // namespace plat::gfx
