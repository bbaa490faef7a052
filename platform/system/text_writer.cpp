/*
 * Wraps one owned file descriptor and a failure flag that stays set. Every print funnels through
 * writeBytes, which sets the flag on any error, and close reports it, so one check at the end
 * covers the whole file. A move hands over the descriptor and leaves the source at -1, so the
 * source's destructor and close do nothing.
 */
#include "platform/system/text_writer.h"
#include "platform/system/ansi_codec.h"
#include "platform/system/file_system.h"
#include "platform/system/unreadable_files.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace plat::sys {

std::optional<TextWriter> TextWriter::open(const std::filesystem::path& path, Mode mode)
{
    // A noted unreadable file is refused before the open, which would truncate it in Output mode.
    if (isNotedUnreadable(path))
        return std::nullopt;
    // Never held up by a pipe of that name, and never writing into anything but a file.
    const int fd = openRegularFile(path, O_WRONLY | O_CREAT | O_NOFOLLOW | (mode == Mode::Append ? O_APPEND : O_TRUNC), 0666);
    if (fd < 0)
        return std::nullopt;
    return TextWriter(fd);
}

TextWriter TextWriter::adopt(int fd) { return TextWriter(fd); }

TextWriter::TextWriter(TextWriter&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_failed(other.m_failed)
{
}

TextWriter& TextWriter::operator=(TextWriter&& other) noexcept
{
    if (this != &other) {
        // Closes this writer's own descriptor first, so it is not lost when replaced.
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_failed = other.m_failed;
    }
    return *this;
}

TextWriter::~TextWriter() { close(); }

bool TextWriter::writeBytes(std::string_view bytes)
{
    if (m_fd < 0)
        m_failed = true;
    while (!m_failed && !bytes.empty()) {
        ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A write interrupted by a signal is retried. A short write loops on with the bytes
            // that remain.
            if (errno == EINTR)
                continue;
            m_failed = true;
            break;
        }
        bytes.remove_prefix(size_t(written));
    }
    return !m_failed;
}

bool TextWriter::print(std::string_view text) { return writeBytes(encodeAnsi(text)); }

bool TextWriter::printLine(std::string_view text)
{
    std::string bytes = encodeAnsi(text);
    bytes += "\r\n";
    return writeBytes(bytes);
}

bool TextWriter::close(bool syncToDisk)
{
    if (m_fd < 0)
        return false;
    // The fsync is skipped once the writer has failed, because the result is false either way.
    if (syncToDisk && !m_failed && ::fsync(m_fd) != 0)
        m_failed = true;
    if (::close(m_fd) != 0)
        m_failed = true;
    // The -1 marks the writer closed, so the destructor's close after an explicit close returns
    // false without closing twice.
    m_fd = -1;
    return !m_failed;
}

} // namespace plat::sys
