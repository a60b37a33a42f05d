#pragma once

#include <string>
#include <string_view>
#include <vector>

// The library folders that Steam's steamapps/libraryfolders.vdf lists, as written there (UTF-8,
// nothing expanded), in the file's order: the "path" of each numbered entry, or in the older
// layout the numbered entry's value itself. Empty for a file that is not well-formed, or that
// nests objects more than 64 levels deep, which no file Steam writes does.
std::vector<std::string> steamLibraryFolders(std::string_view vdf);
