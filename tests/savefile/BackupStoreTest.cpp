// The backup store and the restore among hostile neighbours: names the store did not make, a clock
// that was wrong, links, a full disk, another program, a crash between two steps. Whatever happens,
// no copy is lost and no failure is reported as success.
#include "BackupStore.h"
#include "BackupRestore.h"
#include "FaultyFileSystem.h"
#include "FileBytes.h"
#include "MemoryFile.h"
#include "PartyLayout.h"
#include "PathText.h"
#include "SaveFixture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <functional>
#include <map>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const auto kNow = std::chrono::system_clock::from_time_t(1'800'000'000);

std::vector<std::uint8_t> saveBytes(std::uint32_t seed) {
    return SaveFixture().setPartyData(SaveFixture::pattern(kPartyBlockSize, seed)).bytes();
}

// Every plain file under a folder with its bytes: "the backups as they were".
std::map<fs::path, std::vector<std::uint8_t>> contentsOf(const fs::path &folder) {
    std::map<fs::path, std::vector<std::uint8_t>> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->symlink_status().type() == fs::file_type::regular)
            files[it->path()] = readFile(it->path());
    return files;
}

std::vector<fs::path> pathsOf(const std::vector<BackupCopy> &copies) {
    std::vector<fs::path> paths;
    for (const BackupCopy &copy : copies)
        paths.push_back(copy.path);
    return paths;
}

// A save in a game folder, a store whose file operations may fail, and a copy maker.
struct Scene {
    TempDir dir;
    FaultyFileSystem faulty;
    BackupStore store{dir / "backups", faulty};
    fs::path save = dir / "Game" / "Saves" / "save003.qel";

    Scene() {
        fs::create_directories(save.parent_path());
        writeFile(save, saveBytes(1));
        fs::create_directories(store.folderFor(save));
    }
    fs::path folder() const { return store.folderFor(save); }
    fs::path copyAt(std::chrono::system_clock::time_point taken, std::uint8_t content = 7) {
        MemoryFile file({content});
        return BackupStore(dir / "backups").backUp(file, save, taken, BackupStore::Pruning::None);
    }
};

// A file that fails to read after its first chunk, as a failing disk would.
class FailingReadFile final : public File {
public:
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
        if (offset > 0)
            throw FileError("save003.qel: Input/output error");
        std::fill(out.begin(), out.end(), 0x42);
        return out.size();
    }
    void writeAt(std::uint64_t, std::span<const std::uint8_t>) override {}
    std::uint64_t size() override { return 4 << 20; }
    FileIdentity identity() override { return {}; }
    void flush() override {}
};

struct BackupCase {
    const char *what;
    std::function<void(Scene &)> arrange;
    bool fails;
    std::function<void(Scene &, const fs::path &made)> check = {};
    std::function<std::unique_ptr<File>()> source = [] { return std::make_unique<MemoryFile>(saveBytes(5)); };
};

TEST(BackupStoreAmongHostileNeighbours, NoCopyIsEverLostAndNoFailureIsReportedAsDone) {
    const std::vector<BackupCase> cases = {
        {"twenty copies named in the future (the clock was ahead)",
         [](Scene &s) {
             for (int i = 0; i < BackupStore::kKeptPerSave; ++i)
                 s.copyAt(kNow + std::chrono::hours(24 * 365) + std::chrono::seconds(i));
         },
         false,
         [](Scene &s, const fs::path &made) {
             const auto copies = s.store.copiesOf(s.save);
             EXPECT_EQ(copies.size(), static_cast<std::size_t>(BackupStore::kKeptPerSave));
             EXPECT_EQ(readFile(made), saveBytes(5));
             EXPECT_EQ(copies.back().path, made); // named in the past of the others, and kept
         }},
        {"a clock that was ahead once, then right again",
         [](Scene &s) {
             s.copyAt(kNow - 24h, 1);
             for (int i = 1; i < BackupStore::kKeptPerSave; ++i)
                 s.copyAt(kNow + std::chrono::hours(24 * 365) + std::chrono::seconds(i), 2);
         },
         false,
         [](Scene &s, const fs::path &made) {
             const auto copies = s.store.copiesOf(s.save);
             ASSERT_EQ(copies.size(), static_cast<std::size_t>(BackupStore::kKeptPerSave));
             // The copy taken with the clock right stays; one named in the future made room.
             EXPECT_EQ(copies[copies.size() - 2].path, made);
             EXPECT_EQ(readFile(copies.back().path), std::vector<std::uint8_t>{1});
         }},
        {"names the store did not make",
         [](Scene &s) {
             const fs::path f = s.folder();
             for (const std::string &name : std::vector<std::string>{
                      "save003.qel.2026-01-01T00-00-00Z~99999999999.bak",
                      "save003.qel.2026-02-30T00-00-00Z.bak", "save003.qel.2026_01_01T00-00-00Z.bak",
                      "save003.qel.2026-01-01T24-00-00Z.bak", "save003.qel.2026-01-01T00-00-00Z~1.bak",
                      "save003.qel.2026-01-01T00-00-00Z.bak.txt", "save003.qel.-2026-01-01T00-00-00Z.bak",
                      "save003.qel." + std::string(200, '9') + ".bak"})
                 writeFile(f / name, {9});
             fs::create_directory(f / "save003.qel.2000-01-01T00-00-00Z.bak");
             writeFile(s.dir / "elsewhere.txt", {8});
#ifndef _WIN32
             fs::create_symlink(s.dir / "elsewhere.txt", f / "save003.qel.2000-01-02T00-00-00Z.bak");
             ::mkfifo((f / "save003.qel.2000-01-03T00-00-00Z.bak").c_str(), 0600);
#endif
             for (int i = 0; i < BackupStore::kKeptPerSave; ++i)
                 s.copyAt(kNow - std::chrono::hours(i + 1));
         },
         false,
         [](Scene &s, const fs::path &made) {
             const fs::path f = s.folder();
             EXPECT_TRUE(fs::exists(f / "save003.qel.2026-01-01T00-00-00Z~99999999999.bak"));
             EXPECT_TRUE(fs::exists(f / ("save003.qel." + std::string(200, '9') + ".bak")));
             EXPECT_TRUE(fs::is_directory(f / "save003.qel.2000-01-01T00-00-00Z.bak"));
             EXPECT_EQ(readFile(s.dir / "elsewhere.txt"), std::vector<std::uint8_t>{8});
#ifndef _WIN32
             EXPECT_TRUE(fs::is_symlink(f / "save003.qel.2000-01-02T00-00-00Z.bak"));
             EXPECT_TRUE(fs::is_fifo(f / "save003.qel.2000-01-03T00-00-00Z.bak"));
#endif
             const auto copies = s.store.copiesOf(s.save);
             EXPECT_EQ(copies.size(), static_cast<std::size_t>(BackupStore::kKeptPerSave));
             EXPECT_EQ(copies.front().path, made);
         }},
        {"a full disk while copying", [](Scene &s) { s.faulty.newFilesFullAfter = 1000; }, true},
        {"a flush the disk refuses", [](Scene &s) { s.faulty.flushFails = true; }, true},
        {"a rename refused", [](Scene &s) { s.faulty.renameFails = true; }, true},
        {"a folder that takes no new file", [](Scene &s) { s.faulty.createFails = true; }, true},
        {"a save that cannot be read to its end",
         [](Scene &) {},
         true,
         {},
         [] { return std::make_unique<FailingReadFile>(); }},
        {"the leftovers of a crash",
         [](Scene &s) {
             const fs::path f = s.folder();
             for (const char *name : {".save003.qel.partial", ".save003.qel.2027-01-15T08-00-00Z.bak.partial",
                                      ".save003.qel.2027-01-15T08-00-00Z.bak.partial-3", ".save003.qel.mine",
                                      ".save004.qel.partial", ".save003.qel.partial-x"})
                 writeFile(f / name, {1});
         },
         false,
         [](Scene &s, const fs::path &) {
             const fs::path f = s.folder();
             EXPECT_FALSE(fs::exists(f / ".save003.qel.partial"));
             EXPECT_FALSE(fs::exists(f / ".save003.qel.2027-01-15T08-00-00Z.bak.partial"));
             EXPECT_FALSE(fs::exists(f / ".save003.qel.2027-01-15T08-00-00Z.bak.partial-3"));
             EXPECT_TRUE(fs::exists(f / ".save003.qel.mine"));
             EXPECT_TRUE(fs::exists(f / ".save004.qel.partial"));
             EXPECT_TRUE(fs::exists(f / ".save003.qel.partial-x"));
         }},
        {"another program took the copy's name",
         [](Scene &s) {
             writeFile(s.folder() / "save003.qel.2027-01-15T08-00-00Z.bak", {4, 4});
         },
         false,
         [](Scene &s, const fs::path &made) {
             EXPECT_EQ(made.filename(), "save003.qel.2027-01-15T08-00-00Z~02.bak");
             EXPECT_EQ(readFile(s.folder() / "save003.qel.2027-01-15T08-00-00Z.bak"),
                       (std::vector<std::uint8_t>{4, 4}));
         }},
        {"a save of a few MiB", [](Scene &) {}, false,
         [](Scene &, const fs::path &made) {
             EXPECT_EQ(readFile(made), SaveFixture::pattern((3 << 20) + 17, 9));
         },
         [] { return std::make_unique<MemoryFile>(SaveFixture::pattern((3 << 20) + 17, 9)); }},
    };
    for (const BackupCase &c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        c.arrange(scene);
        const auto before = contentsOf(scene.dir / "backups");
        const auto source = c.source();
        fs::path made;
        try {
            made = scene.store.backUp(*source, scene.save, kNow);
            EXPECT_FALSE(c.fails) << "reported as done";
        } catch (const FileError &error) {
            EXPECT_TRUE(c.fails) << error.what();
            EXPECT_TRUE(std::string(error.what()).starts_with("The backup could not be written to "))
                << error.what();
            // Nothing was added and nothing was lost.
            EXPECT_EQ(contentsOf(scene.dir / "backups"), before);
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(made));
        if (c.check)
            c.check(scene, made);
    }
}

struct RestoreCase {
    const char *what;
    std::function<void(Scene &)> arrange;
    RestoreOutcome outcome;
    std::function<void(Scene &)> check = {};
};

TEST(RestoreAmongHostileNeighbours, ASaveIsReplacedWholeOrLeftAsItWasWithTheBackups) {
    const std::vector<RestoreCase> cases = {
        {"the game opens the save between close and rename", [](Scene &s) { s.faulty.renameFails = true; },
         RestoreOutcome::Refused},
        {"a full disk while writing the new save", [](Scene &s) { s.faulty.newFilesFullAfter = 4096; },
         RestoreOutcome::Refused},
        {"a Saves folder that takes no new file", [](Scene &s) { s.faulty.createFails = true; },
         RestoreOutcome::Refused},
#ifndef _WIN32
        {"a save that is a link to a file elsewhere",
         [](Scene &s) {
             fs::create_directories(s.dir / "Elsewhere");
             fs::rename(s.save, s.dir / "Elsewhere" / "real.qel");
             fs::create_symlink(s.dir / "Elsewhere" / "real.qel", s.save);
         },
         RestoreOutcome::Restored,
         [](Scene &s) {
             EXPECT_TRUE(fs::is_symlink(s.save));
             EXPECT_EQ(readFile(s.dir / "Elsewhere" / "real.qel"), saveBytes(2));
             EXPECT_EQ(std::distance(fs::directory_iterator(s.dir / "Elsewhere"), fs::directory_iterator()),
                       1);
         }},
        {"a save with a second name (a hard link)",
         [](Scene &s) { fs::create_hard_link(s.save, s.dir / "second-name.qel"); }, RestoreOutcome::Refused,
         [](Scene &s) { EXPECT_EQ(readFile(s.dir / "second-name.qel"), saveBytes(1)); }},
#endif
        {"the leftovers of a crash during an earlier restore",
         [](Scene &s) {
             const fs::path saves = s.save.parent_path();
             for (const char *name :
                  {".save003.qel.restoring", ".save003.qel.restoring-7", ".save003.qel.restoring.txt"})
                 writeFile(saves / name, {1});
         },
         RestoreOutcome::Restored,
         [](Scene &s) {
             const fs::path saves = s.save.parent_path();
             EXPECT_FALSE(fs::exists(saves / ".save003.qel.restoring"));
             EXPECT_FALSE(fs::exists(saves / ".save003.qel.restoring-7"));
             EXPECT_TRUE(fs::exists(saves / ".save003.qel.restoring.txt"));
         }},
    };
    for (const RestoreCase &c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        for (int i = 0; i < BackupStore::kKeptPerSave; ++i)
            scene.copyAt(kNow - std::chrono::hours(i + 1), static_cast<std::uint8_t>(i));
        MemoryFile restorable(saveBytes(2));
        const fs::path copy = BackupStore(scene.dir / "backups")
                                  .backUp(restorable, scene.save, kNow - 1s, BackupStore::Pruning::None);
        scene.faulty.faultsOnlyIn = scene.save.parent_path();
        c.arrange(scene);
        const auto backupsBefore = contentsOf(scene.dir / "backups");
        const auto saveBefore = readFile(scene.save);
        // Five tries: a failing restore must not cost a copy each time.
        for (int attempt = 0; attempt < (c.outcome == RestoreOutcome::Refused ? 5 : 1); ++attempt) {
            const SaveOnDisk compared = SaveOnDisk::read(scene.faulty, scene.save);
            const RestoreResult result =
                restoreBackup(scene.faulty, scene.store, scene.save, copy, compared, kNow);
            ASSERT_EQ(result.outcome, c.outcome) << result.message.text();
            if (c.outcome == RestoreOutcome::Refused) {
                EXPECT_EQ(readFile(scene.save), saveBefore);
                EXPECT_EQ(contentsOf(scene.dir / "backups"), backupsBefore) << result.message.text();
            }
        }
        if (c.outcome == RestoreOutcome::Restored) {
            EXPECT_EQ(readFile(scene.save), saveBytes(2));
            // Every copy is still there, and one of the save as it was came beside them.
            const auto after = contentsOf(scene.dir / "backups");
            for (const auto &[path, bytes] : backupsBefore)
                EXPECT_EQ(after.at(path), bytes) << path;
            EXPECT_EQ(after.size(), backupsBefore.size() + 1);
        }
        if (c.check)
            c.check(scene);
    }
}

// How an earlier version named a backup folder: after the folder holding the save as it was spelt,
// and a hash of that spelling. Players' disks hold folders named so.
fs::path earlierFolder(const fs::path &root, const fs::path &save) {
    const fs::path folder = fs::absolute(save).parent_path();
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : utf8FromPath(folder)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    const std::string name = folder.filename().empty() ? "saves" : utf8FromPath(folder.filename());
    return root / pathFromUtf8(name + "-" + std::string(hex, 8));
}

TEST(BackupFolders, EverySpellingOfOneSaveReachesOneFolderAndTheCopiesKeptUnderEarlierNames) {
    TempDir dir;
    const fs::path game = dir / "TR7 Spiel";
    fs::create_directories(game / "Saves");
    writeFile(game / "Saves" / "save003.qel", saveBytes(1));
    const fs::path::string_type g = game.native();
    const auto spelt = [](const fs::path::string_type &text) { return fs::path(text); };
#ifdef _WIN32
    std::wstring lower = g, upper = g, forward = g;
    std::transform(g.begin(), g.end(), lower.begin(), towlower);
    std::transform(g.begin(), g.end(), upper.begin(), towupper);
    std::replace(forward.begin(), forward.end(), L'\\', L'/');
    const std::vector<fs::path> spellings = {
        spelt(g + L"\\Saves\\save003.qel"),     spelt(lower + L"\\Saves\\save003.qel"),
        spelt(upper + L"\\Saves\\save003.qel"), spelt(forward + L"/Saves/save003.qel"),
        spelt(g + L"\\\\Saves\\save003.qel"),   spelt(g + L"\\.\\Saves\\save003.qel"),
    };
#else
    fs::create_directory_symlink(game, dir / "link");
    const std::vector<fs::path> spellings = {
        spelt(g + "/Saves/save003.qel"),          spelt(g + "/./Saves/save003.qel"),
        spelt(g + "//Saves/save003.qel"),         spelt(g + "/Saves/./save003.qel"),
        spelt(g + "/Saves/../Saves/save003.qel"), (dir / "link" / "Saves" / "save003.qel"),
    };
#endif
    const BackupStore store(dir / "backups");
    const fs::path one = store.folderFor(spellings.front());
    for (const fs::path &spelling : spellings)
        EXPECT_EQ(store.folderFor(spelling), one) << spelling;

    // A copy kept by an earlier version under each spelling is listed from that spelling, and
    // from the save's usual spelling wherever that spelling is one a player types.
    std::vector<fs::path> kept;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        const fs::path folder = earlierFolder(dir / "backups", spellings[i]);
        fs::create_directories(folder);
        kept.push_back(folder / ("save003.qel.2026-01-0" + std::to_string(i + 1) + "T00-00-00Z.bak"));
        writeFile(kept.back(), saveBytes(static_cast<std::uint32_t>(i)));
    }
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        const auto listed = pathsOf(store.copiesOf(spellings[i]));
        EXPECT_NE(std::find(listed.begin(), listed.end(), kept[i]), listed.end()) << spellings[i];
    }
    const auto fromUsual = pathsOf(store.copiesOf(spellings.front()));
#ifdef _WIN32
    const std::size_t typed = spellings.size();
#else
    const std::size_t typed = spellings.size() - 1; // a link's spelling is known only from itself
#endif
    for (std::size_t i = 0; i < typed; ++i)
        EXPECT_NE(std::find(fromUsual.begin(), fromUsual.end(), kept[i]), fromUsual.end()) << spellings[i];

    // A save whose file is gone still names its copies.
    fs::remove(game / "Saves" / "save003.qel");
    EXPECT_EQ(store.savesWithCopies(game / "Saves"), std::vector<std::string>{"save003.qel"});
    EXPECT_EQ(store.copiesOf(spellings.front()).size(), fromUsual.size());
}

} // namespace
