/*
 * A grid of colour swatches in fixed-size cells, filled row by row with m_columns per row. It
 * holds one selected index, or -1 for none. Clicks and the arrow and Space keys go through choose,
 * which marks a cell and reports it through onChoose. setSelected and setColor only change what is
 * shown. Every change repaints the control's image at once.
 */
#include "platform/forms/color_grid.h"
#include "platform/forms/edges.h"
#include "platform/gfx/system_colors.h"
#include "platform/window/api.h"
#include "platform/window/virtual_keys.h"

#include <algorithm>

namespace plat::forms {

using namespace plat::win;
using gfx::systemColor;

void ColorGrid::setColors(std::vector<gfx::Color> colors, int columns)
{
    m_colors = std::move(colors);
    // At least one column, so the division in cellRect and the row steps in onKeyDown never use
    // zero.
    m_columns = std::max(1, columns);
    // A selection beyond the end of the new list is dropped.
    if (m_selected >= int(m_colors.size()))
        m_selected = -1;
    redraw();
}

void ColorGrid::setColor(int index, gfx::Color color)
{
    if (index < 0 || index >= int(m_colors.size()))
        return;
    m_colors[size_t(index)] = color;
    redraw();
}

void ColorGrid::setSelected(int index)
{
    m_selected = index >= 0 && index < int(m_colors.size()) ? index : -1;
    redraw();
}

gfx::Rect ColorGrid::cellRect(int index) const
{
    // With 8 columns, index 10 is column 2, row 1.
    int col = index % m_columns, row = index / m_columns;
    return gfx::Rect::fromSize(col * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
}

void ColorGrid::choose(int index)
{
    setSelected(index);
    // An out-of-range index leaves the grid unselected and fires no onChoose.
    if (m_selected >= 0 && onChoose)
        onChoose(m_selected);
}

void ColorGrid::onGotFocus()
{
    // Focusing an unselected grid marks the first cell without choosing it, so the arrows start
    // there and Space chooses it.
    if (m_selected < 0 && !m_colors.empty())
        m_selected = 0;
    redraw();
}

void ColorGrid::onKeyDown(int& keyCode, int)
{
    int n = int(m_colors.size());
    if (n == 0)
        return;
    // Movement starts from cell 0 when nothing is selected, and Space chooses the current cell
    // again. The index is linear, so Left at the start of a row goes to the end of the row above;
    // with 8 columns, Left at 8 gives 7. Moves past either end do nothing.
    int i = std::max(0, m_selected);
    int next = i;
    switch (keyCode) {
    case VK_LEFT:
        next = i - 1;
        break;
    case VK_RIGHT:
        next = i + 1;
        break;
    case VK_UP:
        next = i - m_columns;
        break;
    case VK_DOWN:
        next = i + m_columns;
        break;
    case VK_SPACE:
        break;
    default:
        return;
    }
    if (next >= 0 && next < n)
        choose(next);
}

LRESULT ColorGrid::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        // The base procedure runs first so the grid takes the focus before the choice is made; its
        // result is returned.
        LRESULT r = UserControl::windowProc(hwnd, msg, wParam, lParam); // takes the focus
        int x = loWordSigned(lParam), y = hiWordSigned(lParam);
        for (int i = 0; i < int(m_colors.size()); ++i)
            if (cellRect(i).contains(x, y)) {
                choose(i);
                break;
            }
        return r;
    }
    return UserControl::windowProc(hwnd, msg, wParam, lParam);
}

void ColorGrid::redraw()
{
    if (!hwnd())
        return;
    gfx::DeviceContext& d = dc();
    d.fillRect(d.surface().rect(), systemColor(gfx::ColorBtnFace));
    bool focused = GetFocus() == hwnd();
    for (int i = 0; i < int(m_colors.size()); ++i) {
        gfx::Rect cell = cellRect(i);
        // Each swatch is inset 3 pixels within its cell, with a sunken edge around the colour.
        gfx::Rect swatch{cell.left + 3, cell.top + 3, cell.right - 3, cell.bottom - 3};
        gfx::Rect inner = drawSunkenEdge(d, swatch);
        d.fillRect(inner, m_colors[size_t(i)]);
        // The selected cell gets a frame one pixel inside the cell, and a focus rectangle as well
        // while the grid has the focus.
        if (i == m_selected) {
            d.frameRect({cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, systemColor(gfx::ColorWindowText));
            if (focused)
                d.drawFocusRect(cell);
        }
    }
    refreshImage();
}

} // namespace plat::forms
