#pragma once
// The board's stored layout main.json as it ships, and the ways a maintainer's edit spoils it: a
// control lacking (renamed) or of another class, a property of the wrong kind, a class no one knows.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scoreboard::test {

using Layout = nlohmann::ordered_json;

// main.json of the resources folder `resources`.
inline Layout boardLayoutIn(const std::filesystem::path& resources)
{
    std::ifstream in(resources / "forms/main.json", std::ios::binary);
    return Layout::parse(in);
}

// A control of the layout by its name and, for an item of a control array, its index.
struct ControlEntry {
    std::string name;
    int index = -1;

    bool matches(const Layout& entry) const { return entry["name"] == name && entry.value("index", -1) == index; }
    std::string text() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }
};

// Every control of the layout, in the order of the file; with `firstOfEachName`, only the first
// control of each name (the first item of each array).
inline std::vector<ControlEntry> controlEntries(const Layout& layout, bool firstOfEachName = false)
{
    std::vector<ControlEntry> entries;
    std::function<void(const Layout&)> walk = [&](const Layout& controls) {
        for (const Layout& entry : controls) {
            const ControlEntry control{entry["name"], entry.value("index", -1)};
            const bool named = std::any_of(entries.begin(), entries.end(), [&](const ControlEntry& e) { return e.name == control.name; });
            if (!firstOfEachName || !named)
                entries.push_back(control);
            if (entry.contains("controls"))
                walk(entry["controls"]);
        }
    };
    walk(layout["controls"]);
    return entries;
}

// The entry of `control` in the layout's tree.
inline Layout& entryOf(Layout& layout, const ControlEntry& control)
{
    std::function<Layout*(Layout&)> find = [&](Layout& controls) -> Layout* {
        for (Layout& entry : controls) {
            if (control.matches(entry))
                return &entry;
            if (entry.contains("controls"))
                if (Layout* inside = find(entry["controls"]))
                    return inside;
        }
        return nullptr;
    };
    if (Layout* entry = find(layout["controls"]))
        return *entry;
    throw std::runtime_error("main.json has no control " + control.text());
}

// One way of spoiling the board's layout, and what the refusal says is wrong.
struct Spoilt {
    std::string what;
    std::function<void(Layout&)> spoil;
    std::string said;
};

// The control under another name.
inline Spoilt lacking(const ControlEntry& control)
{
    return {"without " + control.text(), [control](Layout& layout) { entryOf(layout, control)["name"] = control.name + "Renamed"; },
        "form main has no control \"" + control.name + "\""};
}

// The control of another class.
inline Spoilt ofAnotherClass(const ControlEntry& control)
{
    return {control.text() + " of another class",
        [control](Layout& layout) {
            Layout& entry = entryOf(layout, control);
            entry["class"] = entry["class"] == "Label" ? "qelLabel" : "Label";
        },
        ""};
}

// A value of the wrong kind in the title's first label, titxt(0), and a class no one knows there.
inline std::vector<Spoilt> wrongKinds()
{
    auto titleLabel = [](std::string what, std::function<void(Layout&)> spoil, std::string said) {
        return Spoilt{std::move(what), [spoil](Layout& layout) { spoil(entryOf(layout, {"titxt", 0})); }, std::move(said)};
    };
    return {
        titleLabel("a Caption of 123", [](Layout& e) { e["properties"]["Caption"] = 123; }, "property \"Caption\": expected a text, found 123"),
        titleLabel("a Font size \"big\"", [](Layout& e) { e["properties"]["Font"]["size"] = "big"; },
            "property \"Font.Size\": expected a number, found \"big\""),
        titleLabel("a Left of \"x\"", [](Layout& e) { e["extender"]["Left"] = "x"; }, "property \"Left\": expected a number, found \"x\""),
        titleLabel("an unknown class", [](Layout& e) { e["class"] = "NoSuchClass"; }, "unknown control class \"NoSuchClass\""),
    };
}

// `resources` (a copy of the shipped resources folder) with its main.json spoilt as `spoilt` says,
// from the layout as it ships in `shipped`.
inline void spoilBoardLayout(const std::filesystem::path& shipped, const std::filesystem::path& resources, const Spoilt& spoilt)
{
    Layout layout = boardLayoutIn(shipped);
    spoilt.spoil(layout);
    std::ofstream(resources / "forms/main.json", std::ios::binary | std::ios::trunc) << layout.dump(1);
}

} // namespace scoreboard::test
