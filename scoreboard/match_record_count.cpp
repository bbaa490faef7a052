/*
 * Counts the match records in the archive, and keeps that count so that a caller asking often
 * rereads the file only when it has changed. countMatchRecords scans the values for each record's
 * opening key. MatchRecordCounter stamps the file by its existence, size and write time, and
 * rescans only when the stamp differs from the last one.
 */
#include "scoreboard/match_record_count.h"
#include "scoreboard/match_record.h"

#include "platform/system/text_functions.h"
#include "platform/system/text_reader.h"
#include "platform/system/unreadable_files.h"

#include <system_error>

namespace scoreboard {

std::optional<int> countMatchRecords(const std::filesystem::path& archive)
{
    std::optional<plat::sys::TextReader> reader = plat::sys::TextReader::open(archive);
    if (!reader)
        return plat::sys::isNotedUnreadable(archive) ? std::nullopt : std::optional<int>(0);
    int records = 0;
    while (std::optional<std::string> value = reader->readValue())
        if (plat::sys::leftText(*value, 5) == "比赛时间=")
            ++records;
    return records;
}

std::optional<int> MatchRecordCounter::count()
{
    const std::filesystem::path archive = matchArchivePath();
    std::error_code error;
    Stamp stamp;
    stamp.exists = std::filesystem::is_regular_file(archive, error);
    if (stamp.exists) {
        stamp.size = std::filesystem::file_size(archive, error);
        stamp.modified = std::filesystem::last_write_time(archive, error);
    }
    // m_stamp starts empty, so the first call always reads the file; a file that is gone gives 0
    // without a read.
    if (m_stamp != stamp) {
        m_stamp = stamp;
        m_count = stamp.exists ? countMatchRecords(archive) : std::optional<int>(0);
    }
    return m_count;
}

} // namespace scoreboard
