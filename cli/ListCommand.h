#pragma once

#include <filesystem>
#include <ostream>

// `rosmer list FOLDER`: the save slots of a game folder (the folder the save list's Path box holds)
// as the save list shows them, one line a slot: the slot, its file, the save's name, the party's
// date in the game and when the file was saved, parted by tabs. With json, a JSON list of objects
// with the same in show's keys. Writes nothing. 0, or 2 when the folder is none.
int runList(const std::filesystem::path &folder, bool json, std::ostream &out, std::ostream &errors);
