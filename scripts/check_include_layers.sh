#!/bin/sh
# The layers include only what lies below them. From the bottom:
#
#   platform   system < gfx < window < forms < media < backend
#              (conversions, files, texts; surfaces and text drawing; the window tree, messages
#              and timers; forms and the standard controls; sounds, the player, the camera; the
#              SDL and headless backends, which put the others together)
#   controls   core < text < extra < pages              (above the whole platform)
#   scoreboard the program ball                         (above platform and controls)
#   dialogs    the setup dialogs of ball                (above scoreboard: it never includes them)
#   launcher   the program main                         (above the platform only)
#
# A sub-layer includes its own folder and the sub-layers before it. The two entry files of ball,
# scoreboard/ball_main.cpp and scoreboard/drive/ball_drive_main.cpp, stand above the libraries
# they put together, so they may hand the board the dialogs; no other file of scoreboard/ may
# include them.
#
# Each include is judged by the file it names, found as the compiler finds it: a name in quotes
# first beside the including file, then (as a name in angle brackets) in each include directory
# of the build, the source folder when no compile commands are given. So "../gfx/units.h" in
# platform/system names platform/gfx/units.h. A name found nowhere is taken as it reads under
# the first include directory; a file outside the five layered folders (the standard library,
# SDL) is no layer's.
#
# Usage: check_include_layers.sh [SOURCE_DIR [COMPILE_COMMANDS_JSON]]
# Prints each include that breaks the rule as FILE:LINE:the line, and exits 1 when there is one.
set -u
root=${1:-.}
commands=${2:-}
layers="platform controls scoreboard dialogs launcher"
platform_order="system gfx window forms media backend"
controls_order="core text extra pages"

cd "$root" || exit 2

# The include directories of the build (-I, not the third-party -isystem ones) that lie in the
# source folder, relative to it, "." for the folder itself; one a line, in the order first met.
include_dirs() {
    if [ -z "$commands" ] || [ ! -r "$commands" ]; then
        echo .
        return
    fi
    grep -oE '(^|[ "])-I ?[^ "]+' "$commands" | sed -E 's/^[ "]?-I ?//' |
        awk -v logical="$(pwd)" -v physical="$(pwd -P)" '
            $0 == logical || $0 == physical { $0 = "." }
            index($0, logical "/") == 1 { $0 = substr($0, length(logical) + 2) }
            index($0, physical "/") == 1 { $0 = substr($0, length(physical) + 2) }
            $0 !~ /^\// && !seen[$0]++'
}

present=""
for layer in $layers; do
    [ -d "$layer" ] && present="$present $layer"
done
[ -n "$present" ] || { echo "every include keeps to its layer"; exit 0; }

# shellcheck disable=SC2086 # the folders are words on purpose
find $present -type f | awk \
    -v dirs="$(include_dirs)" -v layers="$layers" \
    -v platform_order="$platform_order" -v controls_order="$controls_order" '
BEGIN {
    include_count = split(dirs, include_dir, "\n")
    split(layers, top_list, " ")
    for (i in top_list) layered[top_list[i]] = 1
    count = split(platform_order, subs, " ")
    for (i = 1; i <= count; i++) rank["platform/" subs[i]] = i
    count = split(controls_order, subs, " ")
    for (i = 1; i <= count; i++) rank["controls/" subs[i]] = i
    # What each top layer may include besides itself.
    below["platform"] = ""
    below["controls"] = " platform "
    below["scoreboard"] = " platform controls "
    below["dialogs"] = " platform controls scoreboard "
    below["launcher"] = " platform "
    entry_file["scoreboard/ball_main.cpp"] = 1
    entry_file["scoreboard/drive/ball_drive_main.cpp"] = 1
    broken = 0
}

# A path with its "." and ".." steps taken, or "" when it leaves the source folder.
function normal(path,    parts, count, i, kept, step, result) {
    count = split(path, parts, "/")
    kept = 0
    for (i = 1; i <= count; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") {
            if (kept == 0) return ""
            kept--
        } else {
            step[++kept] = parts[i]
        }
    }
    result = ""
    for (i = 1; i <= kept; i++) result = result (i > 1 ? "/" : "") step[i]
    return result
}

function top(path) { return substr(path, 1, index(path "/", "/") - 1) }

function exists(path,    line, found) {
    if (path == "") return 0
    if (layered[top(path)]) return path in file
    found = (getline line < path) >= 0
    close(path)
    return found
}

# The file an include names, as the compiler finds it.
function resolve(including, name, quoted,    folder, candidate, i) {
    if (quoted) {
        folder = including
        sub(/\/?[^\/]*$/, "", folder)
        candidate = normal(folder "/" name)
        if (exists(candidate)) return candidate
    }
    for (i = 1; i <= include_count; i++) {
        candidate = normal(include_dir[i] "/" name)
        if (exists(candidate)) return candidate
    }
    return normal(include_dir[1] "/" name)
}

# The layer of a file: "platform/gfx", "controls/core", "scoreboard", ...; "" for none.
function layer_of(path,    first, second) {
    first = top(path)
    if (!layered[first]) return ""
    if (first != "platform" && first != "controls") return first
    second = substr(path, length(first) + 2)
    if (index(second, "/") == 0) return first
    return first "/" top(second)
}

function may_include(from, to,    from_top, to_top) {
    from_top = top(from)
    to_top = top(to)
    if (to == "" || from == to || index(below[from_top], " " to_top " ")) return 1
    if (from_top != to_top) return 0
    # Within platform or controls: the sub-layers before it. A folder without a place in the
    # order (reported as such) may include the sub-layers beside it, no more.
    return !(to in rank) || !(from in rank) || rank[to] <= rank[from]
}

{
    file[$0] = 1
    if ($0 ~ /\.(h|cpp)$/) sources[++source_count] = $0
    next
}

END {
    for (s = 1; s <= source_count; s++) check(sources[s])
    exit broken
}

function check(source,    number, line, rest, quoted, closing, name, target, from, to) {
    from = layer_of(source)
    if (from == "platform" || from == "controls") {
        print source ": a file without a place in the order of " from
        broken = 1
    }
    number = 0
    while ((getline line < source) > 0) {
        number++
        if (line !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
        rest = line
        sub(/^[ \t]*#[ \t]*include[ \t]*/, "", rest)
        quoted = substr(rest, 1, 1) == "\""
        closing = index(substr(rest, 2), quoted ? "\"" : ">")
        if (closing == 0) continue
        name = substr(rest, 2, closing - 1)
        target = resolve(source, name, quoted)
        to = layer_of(target)
        if (may_include(from, to)) continue
        if (to == "dialogs" && source in entry_file) continue
        print source ":" number ":" line "    (names " target ", above " from ")"
        broken = 1
    }
    close(source)
}
' || exit_code=$?

# A folder of platform/ or controls/ that is not in the order breaks the rule too, until it is
# given its place here.
check_order() {
    parent=$1
    shift
    for dir in "$parent"/*/; do
        [ -d "$dir" ] || continue
        name=$(basename "$dir")
        case " $* " in
            *" $name "*) ;;
            *) echo "$parent/$name: a folder without a place in the order of $parent ($*)"; exit_code=1 ;;
        esac
    done
}
exit_code=${exit_code:-0}
# shellcheck disable=SC2086 # the lists are words on purpose
check_order platform $platform_order
# shellcheck disable=SC2086
check_order controls $controls_order

if [ "$exit_code" -ne 0 ]; then
    echo "these includes reach above their layer" >&2
    exit 1
fi
echo "every include keeps to its layer"
