/*
 * Builds the default text lines of the program's settings files, each in key=value form, and the
 * default team file names. The year passed in is put at the front of the first value. The key
 * lines take the four codes of `keys` in order, under Aonkey, Aoutkey, Bonkey and Boutkey.
 */
#include "scoreboard/default_files.h"
#include "scoreboard/roster_loader.h"

namespace scoreboard {

std::vector<std::string> defaultConfigLines(int year)
{
    return {
        "allname=" + std::to_string(year) + "Mirelda",
        "delalltime=720",
        "jstime=300",
        "ballname1=篮球社团A队",
        "ballname2=篮球社团B队",
    };
}

std::vector<std::string> keyConfigLines(const std::array<int16_t, 4>& keys)
{
    return {
        "Aonkey=" + std::to_string(keys[0]),
        "Aoutkey=" + std::to_string(keys[1]),
        "Bonkey=" + std::to_string(keys[2]),
        "Boutkey=" + std::to_string(keys[3]),
    };
}

std::vector<std::string> defaultKeyConfigLines() { return keyConfigLines(kDefaultScoreKeys); }

std::vector<std::string> defaultSystemLines()
{
    return {
        "sond10=False",
        "closesoud=False",
        "ballnumsound=True",
        "keynum=True",
        "commnum=True",
        "closemusic=False",
        "numback=True",
    };
}

std::vector<std::string> defaultTeamFileNames()
{
    return {"篮球社团A队" + std::string(kTeamFileExtension), "篮球社团B队" + std::string(kTeamFileExtension)};
}

} // namespace scoreboard
