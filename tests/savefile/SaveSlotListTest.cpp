#include "SaveSlotList.h"
#include "BlockAddress.h"
#include "SaveFixture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

void writeSave(const fs::path &path, const std::string &name) {
    fs::create_directories(path.parent_path());
    SaveFixture().setSaveName(name).writeTo(path);
}

std::vector<std::string> shown(const std::vector<SaveSlot> &slots) {
    std::vector<std::string> rows;
    for (const SaveSlot &slot : slots)
        rows.push_back(slot.fileName + " " + slot.saveName);
    return rows;
}

TEST(SaveSlotList, ListsTheSavesOfAFolderWithAnyName) {
    TempDir dir;
    const fs::path game = dir.path() / fs::path(u8"Thornreach VII (Gold) \u00fc \u2603");
    writeSave(game / "Saves" / "save000.qel", "Start");
    writeSave(game / "Saves" / "save012.qel", "Castle gate");
    const std::vector<SaveSlot> slots = listSaveSlots(game);
    EXPECT_EQ(shown(slots), (std::vector<std::string>{"save000.qel Start", "save012.qel Castle gate"}));
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1].path, game / "Saves" / "save012.qel");
}

// Each slot carries its number, its party's date, read alone from its block, and when its file was
// written; a save whose party data cannot be read is listed with no date, in the words "damaged".
TEST(SaveSlotList, EachSlotCarriesItsDateInTheGameAndWhenItWasWritten) {
    const auto withDate = [](std::int64_t ticks) {
        std::vector<std::uint8_t> block(32768 + 100);
        for (std::size_t i = 0; i < 8; ++i)
            block[BlockAddress::kGameTime + i] =
                static_cast<std::uint8_t>(static_cast<std::uint64_t>(ticks) >> (8 * i));
        return SaveFixture().setPartyData(block);
    };
    const struct {
        const char *what;
        SaveFixture save;
        std::optional<std::int64_t> date;
        const char *inGame;
    } cases[] = {
        {"a date", withDate(529957120), 529957120, "10 Apr 1172 2:25 PM"},
        {"party data cut short", withDate(529957120).cutAt(withDate(0).partyOffset() + 32767), std::nullopt,
         "damaged"},
        {"no party data", SaveFixture().removeEntry("party.bin"), std::nullopt, "damaged"},
        {"party data past the end", SaveFixture().setPartyOffset(0x7FFFFF00), std::nullopt, "damaged"},
    };
    const std::chrono::sys_seconds written{std::chrono::seconds(1'700'000'000)};
    for (const auto &c : cases) {
        TempDir dir;
        fs::create_directories(dir / "Saves");
        c.save.writeTo(dir / "Saves" / "save017.qel");
        fs::last_write_time(dir / "Saves" / "save017.qel", std::chrono::file_clock::from_sys(written));
        const std::vector<SaveSlot> slots = listSaveSlots(dir.path());
        ASSERT_EQ(slots.size(), 1u) << c.what;
        EXPECT_EQ(slots[0].slot, 17) << c.what;
        EXPECT_EQ(slots[0].gameTime, c.date) << c.what;
        EXPECT_EQ(inGameText(slots[0].gameTime), c.inGame) << c.what;
        ASSERT_TRUE(slots[0].saved) << c.what;
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(*slots[0].saved), written) << c.what;
    }
}

// A folder the list cannot use gives no rows, and nothing breaks.
TEST(SaveSlotList, FoldersThatHoldNoSavesGiveAnEmptyList) {
    const struct {
        const char *what;
        std::function<fs::path(const TempDir &)> folder;
    } cases[] = {
        {"a file",
         [](const TempDir &dir) {
             std::ofstream(dir / "game") << "not a folder";
             return dir / "game";
         }},
        {"missing", [](const TempDir &dir) { return dir / "missing"; }},
        {"a read-only save",
         [](const TempDir &dir) {
             writeSave(dir / "game" / "Saves" / "save000.qel", "Read-only");
             fs::permissions(dir / "game" / "Saves" / "save000.qel",
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return dir / "game";
         }},
#ifdef _WIN32
        {"longer than MAX_PATH",
         [](const TempDir &dir) {
             fs::path game = dir / "game";
             while (game.native().size() < MAX_PATH)
                 game /= std::string(40, 'x');
             // Made through the long-path form, which Windows takes beyond MAX_PATH.
             const std::wstring save = L"\\\\?\\" + (game / "Saves" / "save000.qel").native();
             fs::create_directories(fs::path(save).parent_path());
             SaveFixture().writeTo(save);
             return game;
         }},
        {"characters Windows forbids in names", [](const TempDir &dir) { return dir / "game|<*>?"; }},
#endif
    };
    for (const auto &c : cases) {
        TempDir dir;
        EXPECT_EQ(shown(listSaveSlots(c.folder(dir))), std::vector<std::string>{}) << c.what;
    }
}

// The game folder is found from a save only where the game keeps its saves.
TEST(SaveSlotList, GameFolderOfASaveIsTheFolderAboveItsSavesFolder) {
    const fs::path here = fs::current_path();
    const fs::path root = here.root_path();
    const struct {
        fs::path save;
        std::optional<fs::path> game;
    } cases[] = {
        {root / "Games" / "TR7" / "Saves" / "save003.qel", root / "Games" / "TR7"},
        {root / "Games" / "TR7" / "SAVES" / "save003.qel", root / "Games" / "TR7"},
        {root / "Games" / "TR7" / "saves" / "." / "save003.qel", root / "Games" / "TR7"},
        {root / "Games" / "Other" / ".." / "TR7" / "Saves" / "save003.qel", root / "Games" / "TR7"},
        {fs::path("Saves") / "save003.qel", here},
        {root / "Games" / "TR7" / "Backup" / "save003.qel", std::nullopt},
        {root / "Games" / "TR7" / "Saves" / "old" / "save003.qel", std::nullopt},
        {root / "Games" / "TR7" / "Saves", std::nullopt},
        // A drive's own Saves folder: the whole drive would count as the game.
        {root / "Saves" / "save003.qel", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gameFolderOfSave(c.save), c.game) << c.save;
}

#ifndef _WIN32
// A save reached through a link belongs to the folder it really lies in: a link to its Saves folder,
// to the save itself, or to the game folder on the way.
TEST(SaveSlotList, GameFolderOfASaveIsFoundWhereTheSaveReallyLies) {
    TempDir dir;
    const fs::path game = dir / "disk" / "Thornreach VII";
    writeSave(game / "Saves" / "save001.qel", "Real");
    fs::create_directory_symlink(game / "Saves", dir / "mysaves");
    fs::create_symlink(game / "Saves" / "save001.qel", dir / "mine.qel");
    fs::create_directories(dir / "Games");
    fs::create_directory_symlink(game, dir / "Games" / "TR7");
    // A save kept in a folder named Saves that is a link to a copy elsewhere belongs to no game.
    writeSave(dir / "copies" / "save002.qel", "Copy");
    fs::create_directories(dir / "other");
    fs::create_directory_symlink(dir / "copies", dir / "other" / "Saves");
    const struct {
        fs::path save;
        std::optional<fs::path> game;
    } cases[] = {
        {dir / "mysaves" / "save001.qel", fs::canonical(game)},
        {dir / "mine.qel", fs::canonical(game)},
        {dir / "Games" / "TR7" / "Saves" / "save001.qel", fs::canonical(game)},
        {dir / "other" / "Saves" / "save002.qel", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gameFolderOfSave(c.save), c.game) << c.save;
}
#endif

#ifdef _WIN32
// A save that another program holds open is left out: the list's exclusive open is refused.
TEST(SaveSlotList, LeavesOutASaveAnotherProgramHasOpen) {
    TempDir dir;
    writeSave(dir / "Saves" / "save000.qel", "Held");
    writeSave(dir / "Saves" / "save001.qel", "Free");
    const fs::path held = dir / "Saves" / "save000.qel";
    HANDLE handle = CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_EQ(shown(listSaveSlots(dir.path())), std::vector<std::string>{"save001.qel Free"});
    CloseHandle(handle);
    EXPECT_EQ(shown(listSaveSlots(dir.path())),
              (std::vector<std::string>{"save000.qel Held", "save001.qel Free"}));
}
#endif

} // namespace
