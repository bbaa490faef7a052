/*
 * Loads or wraps the whole text once, then hands it out piece by piece from one cursor,
 * m_position. readLine, readValue and readAllLines all advance that cursor, so line input and list
 * input may be mixed on one reader, each call going on where the last one stopped. A line end of
 * any of the three kinds is swallowed by skipLineEnd.
 */
#include "platform/system/text_reader.h"
#include "platform/system/ansi_codec.h"
#include "platform/system/file_system.h"


namespace plat::sys {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

std::optional<TextReader> TextReader::open(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    // The bytes are decoded here, so every later read works on the decoded text.
    return TextReader(decodeAnsi(*bytes));
}

TextReader TextReader::fromText(std::string text) { return TextReader(std::move(text)); }

TextReader TextReader::fromLines(const std::vector<std::string>& lines)
{
    std::string text;
    // Each line gets CR LF, so {"a","b"} becomes "a\r\nb\r\n" and reads back as two lines, with no
    // empty third one.
    for (const std::string& line : lines)
        text += line + "\r\n";
    return TextReader(std::move(text));
}

void TextReader::skipLineEnd()
{
    // CR followed by an optional LF counts as one line end, and so does a lone LF. Only one is
    // consumed, so "\n\n" leaves the second as an empty line.
    if (m_position < m_text.size() && m_text[m_position] == '\r') {
        ++m_position;
        if (m_position < m_text.size() && m_text[m_position] == '\n')
            ++m_position;
    } else if (m_position < m_text.size() && m_text[m_position] == '\n') {
        ++m_position;
    }
}

std::optional<std::string> TextReader::readLine()
{
    if (atEnd())
        return std::nullopt;
    // An empty line gives "" and still moves past its line end; text "a" with no line end gives
    // "a", then nullopt.
    size_t end = m_text.find_first_of("\r\n", m_position);
    if (end == std::string::npos)
        end = m_text.size();
    std::string line = m_text.substr(m_position, end - m_position);
    m_position = end;
    skipLineEnd();
    return line;
}

std::optional<std::string> TextReader::readValue()
{
    if (atEnd())
        return std::nullopt;
    const size_t size = m_text.size();
    while (m_position < size && isBlank(m_text[m_position]))
        ++m_position;

    std::string value;
    if (m_position < size && m_text[m_position] == '"') {
        size_t start = m_position + 1;
        size_t end = start;
        while (end < size && m_text[end] != '"' && !isLineEnd(m_text[end]))
            ++end;
        value = m_text.substr(start, end - start);
        // Moves past the closing quote if there is one; an unclosed quote ends the value at the
        // line end.
        m_position = end < size && m_text[end] == '"' ? end + 1 : end;
        // Drops whatever follows the closing quote up to the delimiter: `"a,b" x,c` gives "a,b"
        // and then "c".
        while (m_position < size && m_text[m_position] != ',' && !isLineEnd(m_text[m_position]))
            ++m_position;
    } else {
        size_t start = m_position;
        while (m_position < size && m_text[m_position] != ',' && !isLineEnd(m_text[m_position]))
            ++m_position;
        size_t end = m_position;
        // Trims trailing blanks only, since leading ones were skipped above: "ab  ,c" gives "ab".
        while (end > start && isBlank(m_text[end - 1]))
            --end;
        value = m_text.substr(start, end - start);
    }

    // Consumes a comma, or else a line end, so the value after the last one on a line is read from
    // the next line.
    if (m_position < size && m_text[m_position] == ',')
        ++m_position;
    else
        skipLineEnd();
    return value;
}

std::vector<std::string> TextReader::readAllLines()
{
    std::vector<std::string> lines;
    while (auto line = readLine())
        lines.push_back(std::move(*line));
    return lines;
}

} // namespace plat::sys
