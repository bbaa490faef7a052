/*
 * Font pairs a shared sized face from the font library with the request that produced it.
 * Measuring works per code point: a line's width is the sum of the glyph advances, and several
 * lines take the widest line and the sum of their heights.
 */
#include "platform/gfx/font.h"

#include "platform/gfx/font_library.h"
#include "platform/gfx/text_lines.h"
#include "platform/gfx/units.h"
#include "platform/system/utf8.h"

#include <algorithm>

namespace plat::gfx {

int FontRequest::emPixels() const
{
    // A positive pixel height wins; otherwise points are converted, with at least one pixel.
    if (pixelHeight > 0)
        return pixelHeight;
    return std::max(1, pointsToPixels(points));
}

Font::Font(std::shared_ptr<FontFace> face, FontRequest request)
    : m_face(std::move(face))
    , m_request(std::move(request))
{
}

Font Font::open(const FontRequest& request)
{
    return Font(FontLibrary::instance().open(request), request);
}

Font Font::open(std::string_view face, double points, bool bold)
{
    FontRequest r;
    r.face = std::string(face);
    r.points = points;
    r.bold = bold;
    return open(r);
}

const FontMetrics& Font::metrics() const
{
    // A font with no face reports all-zero metrics from a single shared record.
    static const FontMetrics none;
    return m_face ? m_face->metrics() : none;
}

Font Font::withEscapement(int tenthsOfDegree) const
{
    // The copy shares the same face; only its request's escapement differs.
    Font f = *this;
    f.m_request.escapement = tenthsOfDegree;
    return f;
}

int Font::advance(char32_t codePoint) const
{
    // Control characters below 0x20 and a font with no face advance by 0.
    if (!m_face || codePoint < 0x20)
        return 0;
    return m_face->glyph(codePoint).advance;
}

int Font::width(std::u32string_view text) const
{
    int w = 0;
    for (char32_t c : text)
        w += advance(c);
    return w;
}

Size Font::textExtent(std::string_view utf8) const
{
    return {width(sys::decodeUtf8(utf8)), metrics().height};
}

Size Font::textSize(std::string_view utf8) const
{
    std::u32string text = sys::decodeUtf8(utf8);
    Size size;
    for (auto line : splitLines(text)) {
        size.width = std::max(size.width, width(line));
        // Each line adds a full line height, blank lines included.
        size.height += metrics().height;
    }
    return size;
}

} // namespace plat::gfx
