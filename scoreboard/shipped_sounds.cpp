/*
 * Copies each shipped .wav file into the data folder's sound folder when the copy there is missing
 * or its bytes differ. It counts the copies and names every target it could not write. The
 * overload with no arguments copies from beside the executable into the program folder.
 */
#include "scoreboard/shipped_sounds.h"

#include "platform/system/case_blind_names.h"
#include "platform/system/file_system.h"
#include "platform/system/program_folder.h"
#include "platform/system/unreadable_files.h"

namespace scoreboard {

namespace fs = std::filesystem;
namespace sys = plat::sys;

// Only files with exactly the ".wav" extension count. The target's bytes are read and compared in
// full for every sound on every call.
SoundsRestored restoreShippedSounds(const fs::path& shippedFolder, const fs::path& dataFolder)
{
    const fs::path from = shippedFolder / "sound";
    const fs::path to = dataFolder / "sound";
    SoundsRestored restored;
    // When sys::pathsOneEntry holds for the two folders, or no shipped sound folder exists, there
    // is nothing to copy, and the result returns with 0 copied and nothing unwritten.
    if (sys::pathsOneEntry(from, to) || !sys::folderExists(from))
        return restored;
    for (const std::string& name : sys::listFiles(from)) {
        if (fs::path(name).extension() != ".wav")
            continue;
        // A shipped file that cannot be read is skipped. Because `shipped` is then set, the
        // comparison below is equal only when the target's bytes match exactly.
        const std::optional<std::string> shipped = sys::readFileBytes(from / name);
        // A copy there that cannot be read is left as it is (and was told when it was met).
        if (!shipped || sys::readFileBytes(to / name) == shipped || sys::isNotedUnreadable(to / name))
            continue;
        // The sound folder is made only once a copy is needed. If it cannot be made, no later
        // sound could land either, so the folder itself is named and the loop stops.
        if (!sys::folderExists(to) && !sys::makeFolder(to)) {
            restored.unwritten.push_back(to);
            return restored;
        }
        if (sys::copyFile(from / name, to / name, sys::CopyMode::Overwrite))
            ++restored.copied;
        else
            restored.unwritten.push_back(to / name);
    }
    return restored;
}

SoundsRestored restoreShippedSounds() { return restoreShippedSounds(sys::executableFolder(), sys::programFolder()); }

} // namespace scoreboard
