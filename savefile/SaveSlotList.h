#pragma once

#include "File.h"
#include "GameTime.h"
#include "Phrasing.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// How many slots the game keeps: save000.qel to save039.qel.
constexpr int kSaveSlotCount = 40;

// A slot file that the save list shows.
struct SaveSlot {
    std::string fileName;             // "save007.qel", as the list shows it
    std::string saveName;             // UTF-8; empty when the file has no header.bin
    std::filesystem::path path;       // the file found for the slot, which Open must use
    int slot = 0;                     // 0 to 39
    std::optional<GameTime> gameTime; // the party's date; empty when the block cannot be read
    std::optional<std::chrono::system_clock::time_point> saved; // when the file was last written
    friend bool operator==(const SaveSlot &, const SaveSlot &) = default;
};

// The slots 0 to 39 of folder's Saves subfolder, in slot order, for files that open for reading
// and writing without sharing (a read-only file or one another program holds locked is left
// out), each with its name, its party's date and when it was written. Each file is closed before
// the next is opened.
//
// The folder is taken as typed; "Saves" and the slot file names are matched without regard to
// case, as the game sees them through a case-insensitive file system, preferring the exact
// spelling and otherwise the first match in byte order.
std::vector<SaveSlot> listSaveSlots(const std::filesystem::path &folder,
                                    FileSystem &fileSystem = FileSystem::native());

// What a save's "In game" column says: the party's date in the calendar's words, or "damaged" for a
// save whose block cannot be read. The save list, its command and the backups' rows say it alike.
std::string inGameText(const std::optional<GameTime> &time, const Phrasing &words = Phrasing::english());

// The folder's Saves subfolder as listSaveSlots picks it; "Saves" itself when there is none.
std::filesystem::path savesFolder(const std::filesystem::path &folder);

// The folder a save would belong to as the game keeps its saves: the folder holding the save's
// folder when that is named Saves in any case; nothing for a save kept anywhere else. The save is
// taken where it really lies, through any link to it or to a folder on its way, and the result is
// absolute, so that it names the same folder from any working folder. Whether that folder is a
// game folder at all is the game-folder lookup's to say.
std::optional<std::filesystem::path> gameFolderOfSave(const std::filesystem::path &save);
