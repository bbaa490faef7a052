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
# Each entry's "command" is a JSON string holding a shell command line (or its "arguments" are
# the words already): its escapes are undone, then its words are taken as sh takes them, quotes
# and backslashes included, so that a folder with blanks, quotes or other signs in its name reads
# whole. A relative folder is taken from the entry's "directory". The awk reads bytes (LC_ALL=C)
# and takes the paths from the environment, where no escape of theirs is undone.
include_dirs() {
    if [ -z "$commands" ] || [ ! -r "$commands" ]; then
        echo .
        return
    fi
    SOURCE_LOGICAL=$(pwd) SOURCE_PHYSICAL=$(pwd -P) LC_ALL=C awk '
        BEGIN { logical = ENVIRON["SOURCE_LOGICAL"]; physical = ENVIRON["SOURCE_PHYSICAL"] }

        # The JSON text as a stream of strings and punctuation (a string never spans lines).
        {
            rest = $0
            while (match(rest, /"([^"\\]|\\.)*"|[][{}:,]/)) {
                token = substr(rest, RSTART, RLENGTH)
                rest = substr(rest, RSTART + RLENGTH)
                if (token ~ /^"/)
                    take_string(json_text(substr(token, 2, length(token) - 2)))
                else
                    take_sign(token)
            }
        }

        function take_string(text) {
            if (in_arguments) argument[++argument_count] = text
            else if (awaiting_value) {
                if (key == "command") command = text
                else if (key == "directory") directory = text
                awaiting_value = 0
            } else last_string = text
        }

        function take_sign(sign) {
            if (sign == ":") { key = last_string; awaiting_value = 1 }
            else if (sign == "[") {
                if (awaiting_value && key == "arguments") { in_arguments = 1; argument_count = 0 }
                awaiting_value = 0
            } else if (sign == "]") in_arguments = 0
            else if (sign == ",") awaiting_value = 0
            else if (sign == "{") { command = ""; directory = ""; argument_count = 0 }
            else if (sign == "}") entry_done()
        }

        function entry_done(    count, i, folder) {
            if (argument_count > 0) {
                count = argument_count
                for (i = 1; i <= count; i++) word[i] = argument[i]
            } else count = shell_words(command, word)
            for (i = 1; i <= count; i++) {
                if (word[i] == "-I" && i < count) folder = word[++i]
                else if (substr(word[i], 1, 2) == "-I" && word[i] != "-I") folder = substr(word[i], 3)
                else continue
                if (folder !~ /^\// && directory != "") folder = directory "/" folder
                note(tidy(folder))
            }
            argument_count = 0
        }

        function note(folder) {
            if (folder == logical || folder == physical) folder = "."
            else if (index(folder, logical "/") == 1) folder = substr(folder, length(logical) + 2)
            else if (index(folder, physical "/") == 1) folder = substr(folder, length(physical) + 2)
            if (folder !~ /^\// && !seen[folder]++) print folder
        }

        # An absolute path without its empty, "." and ".." steps.
        function tidy(path,    parts, count, i, kept, step, result) {
            if (path !~ /^\//) return path
            count = split(path, parts, "/")
            kept = 0
            for (i = 1; i <= count; i++) {
                if (parts[i] == "" || parts[i] == ".") continue
                if (parts[i] == "..") { if (kept > 0) kept--; continue }
                step[++kept] = parts[i]
            }
            result = ""
            for (i = 1; i <= kept; i++) result = result "/" step[i]
            return result == "" ? "/" : result
        }

        # The text of a JSON string: its escapes undone, \uXXXX as UTF-8.
        function json_text(s,    out, i, c, code, low) {
            out = ""
            while ((i = index(s, "\\")) > 0) {
                out = out substr(s, 1, i - 1)
                c = substr(s, i + 1, 1)
                s = substr(s, i + 2)
                if (c == "u") {
                    code = hex(substr(s, 1, 4))
                    s = substr(s, 5)
                    if (code >= 55296 && code < 56320 && substr(s, 1, 2) == "\\u") {
                        low = hex(substr(s, 3, 4))
                        if (low >= 56320 && low < 57344) {
                            code = 65536 + (code - 55296) * 1024 + (low - 56320)
                            s = substr(s, 7)
                        }
                    }
                    out = out utf8(code)
                } else
                    out = out (c == "n" ? "\n" : c == "t" ? "\t" : c == "r" ? "\r" : c == "b" ? "\b" : c == "f" ? "\f" : c)
            }
            return out s
        }

        function hex(digits,    i, value) {
            value = 0
            for (i = 1; i <= length(digits); i++)
                value = value * 16 + index("0123456789abcdef", tolower(substr(digits, i, 1))) - 1
            return value
        }

        function utf8(code) {
            if (code < 128) return sprintf("%c", code)
            if (code < 2048) return sprintf("%c%c", 192 + int(code / 64), 128 + code % 64)
            if (code < 65536)
                return sprintf("%c%c%c", 224 + int(code / 4096), 128 + int(code / 64) % 64, 128 + code % 64)
            return sprintf("%c%c%c%c", 240 + int(code / 262144), 128 + int(code / 4096) % 64, 128 + int(code / 64) % 64,
                128 + code % 64)
        }

        # The words of a command line as sh takes them apart: blanks between words, quotes and
        # backslashes taken away as they quote; nothing is expanded.
        function shell_words(line, words,    count, piece, length_taken, in_word) {
            count = 0
            in_word = 0
            piece = ""
            while (line != "") {
                if (match(line, /^[ \t\n]+/)) {
                    if (in_word) words[++count] = piece
                    piece = ""
                    in_word = 0
                } else {
                    if (match(line, /^\047[^\047]*\047/)) piece = piece substr(line, 2, RLENGTH - 2)
                    else if (match(line, /^"([^"\\]|\\.)*"/)) piece = piece double_quoted(substr(line, 2, RLENGTH - 2))
                    else if (match(line, /^\\./)) piece = piece (substr(line, 2, 1) == "\n" ? "" : substr(line, 2, 1))
                    else if (match(line, /^[^ \t\n\047"\\]+/)) piece = piece substr(line, 1, RLENGTH)
                    else {
                        # A quote left open, a backslash at the end: taken as it reads.
                        piece = piece substr(line, 1, 1)
                        RLENGTH = 1
                    }
                    in_word = 1
                }
                line = substr(line, RLENGTH + 1)
            }
            if (in_word) words[++count] = piece
            return count
        }

        # Between double quotes a backslash quotes only $ ` " \ and the line end.
        function double_quoted(s,    out, i, c) {
            out = ""
            while ((i = index(s, "\\")) > 0) {
                out = out substr(s, 1, i - 1)
                c = substr(s, i + 1, 1)
                if (c != "\n") out = out (c ~ /[$`"\\]/ ? c : "\\" c)
                s = substr(s, i + 2)
            }
            return out s
        }' <"$commands"
}

present=""
for layer in $layers; do
    [ -d "$layer" ] && present="$present $layer"
done
[ -n "$present" ] || { echo "every include keeps to its layer"; exit 0; }

dirs=$(include_dirs)
# shellcheck disable=SC2086 # the folders are words on purpose
find $present -type f | INCLUDE_DIRS=$dirs awk \
    -v layers="$layers" \
    -v platform_order="$platform_order" -v controls_order="$controls_order" '
BEGIN {
    include_count = split(ENVIRON["INCLUDE_DIRS"], include_dir, "\n")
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
