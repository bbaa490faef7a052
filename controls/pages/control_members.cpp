/*
 * Maps each control class name to a table of members that a property page can read or write by
 * name. The tables are built once, on first use, into a function-local static map. MembersOfClass
 * finds a control's table by its class name, and ReadMember and WriteMember hand the named member
 * and value to that table. A class with no table makes both of them throw PageError.
 */
#include "controls/pages/control_members.h"
#include "controls/core/qel_check.h"
#include "controls/core/qel_command.h"
#include "controls/core/qel_frame.h"
#include "controls/core/qel_label.h"
#include "controls/core/qel_option_button.h"
#include "controls/core/qel_toggle_button.h"
#include "controls/extra/qel_bar.h"
#include "controls/extra/qel_list_box.h"
#include "controls/extra/qel_sys_tray.h"
#include "controls/extra/qel_up_down.h"
#include "controls/text/qel_h_scroll.h"
#include "controls/text/qel_v_scroll.h"
#include <map>
#include <string>

namespace qel {
namespace {

using plat::forms::Control;
using Table = MemberTable<Control>;

Table LabelMembers()
{
    using C = qelLabel;
    Table t;
    t.bindPages<C>(C::storedProperties());
    // Stored as "Autosize", so the pages' name is bound apart.
    t.bind<C>("AutoSize", &C::AutoSize, &C::setAutoSize);
    return t;
}

// qelListBox's own members that a page could reach; its bar settings go through VScroll.
Table ListBoxMembers()
{
    Table t;
    t.bindPages<qelListBox>(qelListBox::storedProperties());
    return t;
}

// Filled on the first call and never changed afterwards, so the pointers MembersOfClass returns
// stay valid. std::less<> lets find take a string_view without building a std::string.
const std::map<std::string, Table, std::less<>>& Tables()
{
    static const std::map<std::string, Table, std::less<>> tables = [] {
        std::map<std::string, Table, std::less<>> m;
        m["qelCheck"].bindPages<qelCheck>(qelCheck::storedProperties());
        m["qelOptionButton"].bindPages<qelOptionButton>(qelOptionButton::storedProperties());
        // Stored as a byte, but a page's number goes to the setter whole, so the setter refuses
        // one outside 0-255.
        m["qelOptionButton"].bind<qelOptionButton>("Group", &qelOptionButton::Group, &qelOptionButton::setGroup);
        m["qelFrame"].bindPages<qelFrame>(qelFrame::storedProperties());
        // Assigning the whole table replaces the entry rather than adding to it, so this line and
        // the qelListBox one must not be mixed with bind calls on the same key made earlier.
        m["qelLabel"] = LabelMembers();
        m["qelCommand"].bindPages<qelCommand>(qelCommand::storedProperties());
        m["qelToggleButton"].bindPages<qelToggleButton>(qelToggleButton::storedProperties());
        m["qelBar"].bindPages<qelBar>(qelBar::storedProperties());
        m["qelUpDown"].bindPages<qelUpDown>(qelUpDown::storedProperties());
        m["qelHScroll"].bindPages<qelHScroll>(qelHScroll::storedProperties());
        m["qelVScroll"].bindPages<qelVScroll>(qelVScroll::storedProperties());
        m["qelSysTray"].bindPages<qelSysTray>(qelSysTray::storedProperties());
        m["qelListBox"] = ListBoxMembers();
        return m;
    }();
    return tables;
}

} // namespace

// Looks up the exact class name. A name absent from the map, such as "PageCheckBox", gives
// nullptr.
const MemberTable<Control>* MembersOfClass(std::string_view className)
{
    auto it = Tables().find(className);
    return it == Tables().end() ? nullptr : &it->second;
}

MemberValue ReadMember(Control& control, std::string_view member)
{
    // Looks up by the control's runtime className(). The thrown message names the member even
    // though the whole class is what is missing. A member missing from an existing table is left
    // to the table's read or write.
    const auto* table = MembersOfClass(control.className());
    if (!table)
        throw PageError("Object doesn't support this property or method: " + std::string(member));
    return table->read(control, member);
}

void WriteMember(Control& control, std::string_view member, const MemberValue& value)
{
    const auto* table = MembersOfClass(control.className());
    if (!table)
        throw PageError("Object doesn't support this property or method: " + std::string(member));
    table->write(control, member, value);
}

} // namespace qel
