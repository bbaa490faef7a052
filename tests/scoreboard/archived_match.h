#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace scoreboard::test {

// GBK bytes of the keys of a match's record in date/balldate.db.
inline constexpr std::string_view kStartKey = "\xB1\xC8\xC8\xFC\xCA\xB1\xBC\xE4=";   // 比赛时间=
inline constexpr std::string_view kTitleKey = "\xB1\xC8\xC8\xFC\xD6\xF7\xCC\xE2=";   // 比赛主题=
inline constexpr std::string_view kTeam1Key = "\xC7\xF2\xB6\xD3" "1=";               // 球队1=
inline constexpr std::string_view kTeam2Key = "\xC7\xF2\xB6\xD3" "2=";               // 球队2=
inline constexpr std::string_view kPeriodKeys[4] = {
    "\xB5\xDA\xD2\xBB\xBD\xDA=", // 第一节=
    "\xB5\xDA\xB6\xFE\xBD\xDA=", // 第二节=
    "\xB5\xDA\xC8\xFD\xBD\xDA=", // 第三节=
    "\xB5\xDA\xCB\xC4\xBD\xDA=", // 第四节=
};
inline constexpr std::string_view kTotalKey = "\xD7\xDC\xB7\xD6=";              // 总分=
inline constexpr std::string_view kRemarkKey = "\xB1\xB8\xD7\xA2=";             // 备注=
inline constexpr std::string_view kOvertimeWord = "\xBC\xD3\xCA\xB1\xC8\xFC";   // 加时赛

// A match as the archive holds it: its eleven lines, written out byte for byte here rather than
// through the program's own encoder, so that a test of the archive checks the encoding too.
struct ArchivedMatch {
    std::string start = {}, title = {}, teamA = {}, teamB = {}; // GBK bytes
    std::string periods[4] = {};
    std::string total = {};
    bool overtime = false;

    std::string bytes() const
    {
        std::string out;
        auto line = [&](std::string_view key, std::string_view value) { out += std::string(key) + std::string(value) + "\r\n"; };
        line(kStartKey, start);
        line(kTitleKey, title);
        line(kTeam1Key, teamA);
        line("VS=", "VS");
        line(kTeam2Key, teamB);
        for (int p = 0; p < 4; ++p)
            line(kPeriodKeys[p], periods[p]);
        line(kTotalKey, total);
        line(kRemarkKey, overtime ? kOvertimeWord : "");
        return out;
    }
};

// The running scores at the end of each period of the match the match clock tests play, and
// that match as the archive keeps it.
inline constexpr int kLionsAndTigersScores[4][2] = {{10, 8}, {20, 20}, {31, 25}, {40, 37}};
inline ArchivedMatch fourPeriodsOfLionsAndTigers(std::string start, std::string title)
{
    return {std::move(start), std::move(title), "Lions", "Tigers", {"10:08", "10:12", "11:05", "09:12"}, "40:37"};
}

} // namespace scoreboard::test
