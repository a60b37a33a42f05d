#pragma once

#include "Difference.h"
#include "File.h"
#include "Phrasing.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Two saves compared as a restore would put one in the place of the other: every difference of
// their party data (compareBlocks), then the save's name, then, when any other byte of the files
// differs, a last difference saying so with both sizes. Empty only for identical files. Throws
// FileError when a file cannot be read, NotASaveError when one is no save; the names name the
// files in those messages. The lines are in `words`, as compareBlocks has them.
std::vector<Difference> compareSaves(File &before, File &after, const std::string &beforeName,
                                     const std::string &afterName,
                                     const Phrasing &words = Phrasing::english());
std::vector<Difference> compareSaveFiles(FileSystem &fileSystem, const std::filesystem::path &before,
                                         const std::filesystem::path &after,
                                         const Phrasing &words = Phrasing::english());
