/*
 * Checks the backups taken before a save is written, and the refusal to overwrite a save that
 * another program changed after it was opened. BackupStore keeps copies in a folder per save under
 * its root, named after the save with a UTC time. It prunes them to the newest kKeptPerSave plus
 * the first copy. writeBack backs up the save once before the first write of an opened document,
 * and asks through a callback when the backup fails. It throws SaveChangedError when the block
 * bytes, the party entry or the file itself differ from what was opened.
 */
#include "FileBytes.h"
#include "MemoryFile.h"
#include "OpenedSave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {
// Changes bytes in place through another handle, as a program writing into the file would.
void patchFile(const fs::path &path, std::size_t at, std::uint8_t value) {
    // Opening for both input and output does not truncate, so the file keeps its length and only
    // the one byte changes.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(at));
    file.put(static_cast<char>(value));
}

// Lists every regular file below folder, sorted, and gives nothing when folder does not exist, so
// tests can compare whole backup trees.
std::vector<fs::path> filesIn(const fs::path &folder) {
    std::vector<fs::path> files;
    if (fs::exists(folder))
        for (const auto &entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    // Sorting gives a stable order on every platform, and backup names sort by their time.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(SaveBackups, FirstWriteLeavesOneCopyOfTheFileAsItWas) {
    OpenedSave save;
    const auto before = save.fileBytes();
    save.document.setFood(1234);
    ASSERT_TRUE(save.document.writeBack());
    auto copies = filesIn(save.dir / "backups");
    ASSERT_EQ(copies.size(), 1u);
    // The copy holds the file as it was before the first write.
    EXPECT_EQ(readFile(copies[0]), before);
    EXPECT_TRUE(copies[0].filename().string().starts_with("save003.qel.")) << copies[0];
    // Copies sit one folder below backups, in the folder kept for this save.
    EXPECT_EQ(copies[0].parent_path().parent_path(), save.dir / "backups");
    save.document.setFood(5);
    ASSERT_TRUE(save.document.writeBack());
    // The second write of the same document makes no new copy.
    EXPECT_EQ(filesIn(save.dir / "backups").size(), 1u);
}

TEST(SaveBackups, AFailedBackupAsksAndNoLeavesTheSaveAlone) {
    OpenedSave save;
    // A file where the backup folder should be: the folder cannot be created.
    writeFile(save.dir / "backups", {1});
    const auto before = save.fileBytes();
    save.document.setFood(77);
    std::string asked;
    // The callback gets a message that names the backup folder; returning false cancels the write,
    // so writeBack returns false and the save is left as it was.
    EXPECT_FALSE(save.document.writeBack([&](const Sentence &message) {
        asked = message.text();
        return false;
    }));
    EXPECT_NE(asked.find((save.dir / "backups").string()), std::string::npos) << asked;
    EXPECT_EQ(save.fileBytes(), before);
    // Returning true writes without a backup, and the edit from the refused attempt is still
    // there.
    EXPECT_TRUE(save.document.writeBack([](const Sentence &) { return true; }));
    EXPECT_EQ(save.document.food(), 77);
    EXPECT_NE(save.fileBytes(), before);
}

TEST(SaveBackups, PruningKeepsTheNewestTwentyAndTheFirstOfOneSaveOnly) {
    TempDir dir;
    BackupStore store(dir / "backups");
    const auto save = dir / "game" / "Saves" / "save001.qel";
    // folderFor gives the per-save folder. Other files are put in it, and a copy goes in the
    // folder for a save of the same name elsewhere, to show that pruning leaves them alone.
    const auto folder = store.folderFor(save);
    fs::create_directories(folder);
    writeFile(folder / "save002.qel.2020-01-01T00-00-00Z.bak", {2});
    writeFile(folder / "notes.txt", {3});
    const auto otherFolder = store.folderFor(dir / "elsewhere" / "save001.qel");
    fs::create_directories(otherFolder);
    writeFile(otherFolder / "save001.qel.2020-01-01T00-00-00Z.bak", {4});

    MemoryFile file({9, 9, 9});
    const auto start = std::chrono::system_clock::from_time_t(1'800'000'000);
    std::vector<fs::path> made;
    // 25 backups one second apart, then a 26th in the same second as the last.
    for (int i = 0; i < 25; ++i)
        made.push_back(store.backUp(file, save, start + std::chrono::seconds(i)));
    // Two within one second both survive, the second sorting after the first.
    made.push_back(store.backUp(file, save, start + std::chrono::seconds(24)));
    EXPECT_LT(made[24].filename(), made[25].filename());

    std::vector<fs::path> kept;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("save001.qel."))
            kept.push_back(entry.path());
    std::sort(kept.begin(), kept.end());
    // The newest twenty, and the first copy, which the store keeps for good.
    ASSERT_EQ(kept.size(), 21u);
    EXPECT_EQ(kept.front(), made[0]);
    EXPECT_EQ(kept[1], made[6]);
    EXPECT_EQ(kept.back(), made[25]);
    // Pruning touches only files named for save001.qel in that save's own folder: another save's
    // backup, a non-backup file and the other folder's copy all stay.
    EXPECT_TRUE(fs::exists(folder / "save002.qel.2020-01-01T00-00-00Z.bak"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::exists(otherFolder / "save001.qel.2020-01-01T00-00-00Z.bak"));
    EXPECT_NE(folder, otherFolder);
    EXPECT_EQ(readFile(made[25]), (std::vector<std::uint8_t>{9, 9, 9}));
}

// Backups go to the user's own data folder, whatever the names of that folder, the game folder
// and the save; pruning recognises a save's copies by those names.
TEST(SaveBackups, GoToTheUsersDataFolderUnderAnyName) {
    TempDir dir;
    // The data folder's name mixes non-ASCII letters and a symbol, to check that the path survives
    // the environment variable and the store unchanged.
    const fs::path dataFolder = dir.path() / fs::path(u8"Daten \u00fc \u2603");
#ifdef _WIN32
    const wchar_t *variable = L"APPDATA";
    const fs::path root = dataFolder / "rosmer" / "backups";
    const wchar_t *saved = _wgetenv(variable);
    const std::optional<std::wstring> savedValue = saved ? std::optional<std::wstring>(saved) : std::nullopt;
    // APPDATA on Windows and XDG_DATA_HOME elsewhere point the store at the data folder; the old
    // value is kept so it can be put back.
    _wputenv_s(variable, dataFolder.c_str());
#else
    const char *variable = "XDG_DATA_HOME";
    const fs::path root = dataFolder / "rosmer" / "backups";
    const char *saved = std::getenv(variable);
    const std::optional<std::string> savedValue = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv(variable, dataFolder.c_str(), 1);
#endif
    // The root is fixed when the store is made, so the variable can be restored before root() is
    // checked.
    const BackupStore store = BackupStore::forCurrentUser();
#ifdef _WIN32
    // Setting an empty value removes the variable on Windows, which matches the case where it was
    // not set before.
    _wputenv_s(variable, savedValue ? savedValue->c_str() : L"");
#else
    if (savedValue)
        setenv(variable, savedValue->c_str(), 1);
    else
        unsetenv(variable);
#endif
    EXPECT_EQ(store.root(), root);

    const fs::path games = dir.path() / fs::path(u8"Spiele \u00e9 (Gold)") / "Saves";
    fs::create_directories(games);
    const fs::path save = games / fs::path(u8"spielstand \u00fc.qel");
    writeFile(save, {7, 7});
    MemoryFile file({7, 7});
    const auto start = std::chrono::system_clock::from_time_t(1'800'000'000);
    fs::path last;
    // kKeptPerSave + 1 copies are exactly the newest kKeptPerSave and the first, so none are
    // pruned and all are listed.
    for (int i = 0; i <= BackupStore::kKeptPerSave; ++i)
        last = store.backUp(file, save, start + std::chrono::seconds(i));

    const auto copies = filesIn(root);
    ASSERT_EQ(copies.size(), std::size_t{BackupStore::kKeptPerSave} + 1); // and the first
    EXPECT_EQ(copies.back(), last);
    EXPECT_EQ(last.parent_path().parent_path(), root);
    // The name is the save's file name, then the UTC time with dashes in place of colons, then
    // .bak.
    EXPECT_EQ(last.filename(), fs::path(u8"spielstand \u00fc.qel.2027-01-15T08-00-20Z.bak"));
    // The per-save folder name starts with the name of the save's parent folder and a dash.
    EXPECT_TRUE(last.parent_path().filename().u8string().starts_with(u8"Saves-"));
    EXPECT_EQ(readFile(last), (std::vector<std::uint8_t>{7, 7}));
}

TEST(SaveChanges, AnotherProgramsChangesAreNeverOverwritten) {
    const struct {
        const char *what;
        // Does what another program might do to the save after the document opened it.
        void (*change)(OpenedSave &);
    } cases[] = {
        {"block bytes changed in place",
         [](OpenedSave &s) {
             // Flips every bit of block byte 100 in the file.
             patchFile(s.path, s.document.blockOffset() + 100, s.document.block()[100] ^ 0xFF);
         }},
#ifndef _WIN32
        {"replaced by rename",
         [](OpenedSave &s) {
             const auto copy = s.dir / "new.qel";
             writeFile(copy, readFile(s.path));
             // The rename puts a new file with the same bytes under the old name, so only the file
             // itself differs.
             fs::rename(copy, s.path);
         }},
        {"deleted", [](OpenedSave &s) { fs::remove(s.path); }},
#endif
        {"truncated", [](OpenedSave &s) { fs::resize_file(s.path, s.document.blockOffset() + 10); }},
        {"entry moved",
         [](OpenedSave &s) {
             // The directory entry of party.bin now names another offset.
             const auto bytes = readFile(s.path);
             const std::string_view all(reinterpret_cast<const char *>(bytes.data()), bytes.size());
             const auto at = all.find(std::string_view("party.bin\0", 10));
             // Adds 16 to the low byte of party.bin's data offset, so the entry names another
             // place for the block.
             patchFile(s.path, at + 16, static_cast<std::uint8_t>(bytes[at + 16] + 16));
         }},
    };
    for (const auto &c : cases) {
        OpenedSave save;
        c.change(save);
        // A deleted save is checked for staying deleted rather than for its bytes.
        const bool exists = fs::exists(save.path);
        const auto theirs = exists ? readFile(save.path) : std::vector<std::uint8_t>{};
        save.document.setGold(42);
        // The change is found before any backup is taken, so the backups folder stays empty.
        EXPECT_THROW(save.document.writeBack(), SaveChangedError) << c.what;
        if (exists)
            EXPECT_EQ(readFile(save.path), theirs) << c.what;
        else
            EXPECT_FALSE(fs::exists(save.path)) << c.what;
        EXPECT_TRUE(filesIn(save.dir / "backups").empty()) << c.what;
    }
}

#ifdef _WIN32
// Windows keeps the name of a file that is open without FILE_SHARE_DELETE: while the document holds
// the save, another program can neither delete it nor rename a file over it, and writing goes on.
TEST(SaveChanges, AnOpenSaveCannotBeDeletedOrReplacedOnWindows) {
    OpenedSave save;
    const auto before = save.fileBytes();
    std::error_code error;
    EXPECT_FALSE(fs::remove(save.path, error));
    EXPECT_TRUE(error);
    writeFile(save.dir / "new.qel", {1, 2, 3});
    fs::rename(save.dir / "new.qel", save.path, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(save.fileBytes(), before);

    save.document.setGold(42);
    // The failed delete and rename changed nothing, so the write goes through and takes its one
    // backup.
    ASSERT_TRUE(save.document.writeBack());
    const auto bytes = save.fileBytes();
    // Gold is four bytes at 2132 in the block.
    EXPECT_EQ(loadLittleEndian<std::int32_t>(bytes.data() + save.document.blockOffset() + 2132), 42);
    EXPECT_EQ(filesIn(save.dir / "backups").size(), 1u);
}
#endif

TEST(SaveChanges, RepeatedWritesAndChangesOutsideTheBlockAreFine) {
    OpenedSave save;
    save.document.setGold(1);
    ASSERT_TRUE(save.document.writeBack()); // Apply
    save.document.setGold(2);
    // Another program changes another entry's data.
    const auto size = fs::file_size(save.path);
    // The last byte of the file lies outside the block, so changing it does not count as a change
    // to the save.
    patchFile(save.path, size - 1, 0x5A);
    ASSERT_TRUE(save.document.writeBack()); // OK
    const auto bytes = save.fileBytes();
    // The write puts back only the block, so the other program's byte stays.
    EXPECT_EQ(bytes.back(), 0x5A);
    EXPECT_EQ(loadLittleEndian<std::int32_t>(bytes.data() + save.document.blockOffset() + 2132), 2);
}
} // namespace
