#include "SaveSlotList.h"

#include "PathText.h"
#include "SaveArchive.h"
#include "ShownWords.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

namespace {

using Name = std::filesystem::path::string_type;

// The names in dir, sorted by their bytes; nothing when dir cannot be listed.
std::optional<std::vector<Name>> sortedNames(const std::filesystem::path &dir, bool directoriesOnly) {
    std::vector<Name> names;
    std::error_code error;
    std::filesystem::directory_iterator it(dir, error);
    if (error)
        return std::nullopt;
    for (std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!directoriesOnly || it->is_directory(ignored))
            names.push_back(it->path().filename().native());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The entry of names that the game would open for wanted: the exact spelling, otherwise the
// first name equal to it without regard to case; nothing when there is none.
std::optional<Name> pick(const std::vector<Name> &names, const Name &wanted) {
    if (std::binary_search(names.begin(), names.end(), wanted))
        return wanted;
    const auto match = std::find_if(names.begin(), names.end(), [&](const Name &name) {
        return equalsIgnoringCase(utf8FromPath(name), utf8FromPath(wanted));
    });
    if (match == names.end())
        return std::nullopt;
    return *match;
}

// The folder text followed by a separator and the name, as strings: a folder ending in a
// separator gives a doubled one, which the file system ignores.
std::filesystem::path joined(const std::filesystem::path &folder, const Name &name) {
    Name path = folder.native();
    path += std::filesystem::path::preferred_separator;
    path += name;
    return path;
}

// The parent to list for a joined path: "" + "/Saves" lies in the root, not the current folder.
std::filesystem::path listedFolder(const std::filesystem::path &folder) {
    return joined(folder, Name()).parent_path();
}

} // namespace

std::filesystem::path savesFolder(const std::filesystem::path &folder) {
    const Name savesName = std::filesystem::path("Saves").native();
    return joined(folder,
                  pick(sortedNames(listedFolder(folder), true).value_or(std::vector<Name>()), savesName)
                      .value_or(savesName));
}

std::optional<std::filesystem::path> gameFolderOfSave(const std::filesystem::path &save) {
    // The folder the file really lies in, whatever link it was reached through; a save that is
    // not there (yet) is taken as typed.
    std::filesystem::path absolute;
    try {
        absolute = FileSystem::native().finalPath(save);
    } catch (const FileError &) {
        std::error_code error;
        absolute = std::filesystem::absolute(save, error).lexically_normal();
        if (error)
            return std::nullopt;
    }
    if (!absolute.has_filename())
        return std::nullopt;
    const std::filesystem::path saves = absolute.parent_path();
    // A game folder that is a whole drive would take in every program on it.
    if (!equalsIgnoringCase(utf8FromPath(saves.filename()), "Saves") ||
        !saves.parent_path().has_relative_path())
        return std::nullopt;
    return saves.parent_path();
}

std::string inGameText(const std::optional<GameTime> &time, const Phrasing &words) {
    return time ? dateText(dateFromTime(*time))
                : words.translated("SaveSlot", ROSMER_SHOWN_WORD("SaveSlot", "damaged"));
}

std::vector<SaveSlot> listSaveSlots(const std::filesystem::path &folder, FileSystem &fileSystem) {
    const std::filesystem::path saves = savesFolder(folder);
    const std::optional<std::vector<Name>> files = sortedNames(saves, false);

    std::vector<SaveSlot> found;
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        char fileName[16];
        std::snprintf(fileName, sizeof fileName, "save%03d.qel", slot);
        const Name wanted = std::filesystem::path(fileName).native();
        // A folder that was listed and holds no such file has nothing to open; one that cannot be
        // listed may still let its files be opened by name.
        const std::optional<Name> name = files ? pick(*files, wanted) : wanted;
        if (!name)
            continue;
        const std::filesystem::path path = joined(saves, *name);
        std::unique_ptr<File> file;
        try {
            file = fileSystem.openExisting(path, FileSharing::Exclusive);
        } catch (const FileError &) {
            continue;
        }
        found.push_back({fileName, readSaveName(*file), path, slot, readPartyDate(*file), file->modified()});
    }
    return found;
}
