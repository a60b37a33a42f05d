// The backup store and the restore among hostile neighbours: names the store did not make, a clock
// that was wrong, links, a full disk, another program, a crash between two steps. Whatever happens,
// no copy is lost and no failure is reported as success.
#include "BackupStore.h"
#include "BackupRestore.h"
#include "FaultyFileSystem.h"
#include "FileBytes.h"
#include "MemoryFile.h"
#include "PartyLayout.h"
#include "PassThroughFileSystem.h"
#include "PathText.h"
#include "SaveFixture.h"
#include "SaveWriterLock.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A fixed clock for the backups these tests make; the names expected below with the counters ~02
// and ~03 follow from this time.
const auto kNow = std::chrono::system_clock::from_time_t(1'800'000'000);

// Valid saves that differ only in a party block filled from the seed.
std::vector<std::uint8_t> saveBytes(std::uint32_t seed) {
    return SaveFixture().setPartyData(SaveFixture::pattern(kPartyBlockSize, seed)).bytes();
}

// Every plain file under a folder with its bytes: "the backups as they were".
std::map<fs::path, std::vector<std::uint8_t>> contentsOf(const fs::path &folder) {
    std::map<fs::path, std::vector<std::uint8_t>> files;
    std::error_code error;
    // An absent or unreadable folder sets error and ends the loop, leaving an empty map rather
    // than throwing. Only entries whose own type is regular are read, so links are not followed
    // and a fifo, which would block a read, is skipped.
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
    // Declared first, since store and save are built from it.
    TempDir dir;
    // The faults set by a case reach only what scene.store does; copies made through copyAt go
    // straight to disk.
    FaultyFileSystem faulty;
    BackupStore store{dir / "backups", faulty};
    fs::path save = dir / "Game" / "Saves" / "save003.qel";

    Scene() {
        fs::create_directories(save.parent_path());
        writeFile(save, saveBytes(1));
        // The save's folder in the store exists before a case arranges anything, so entries can be
        // written into it directly.
        fs::create_directories(store.folderFor(save));
    }
    fs::path folder() const { return store.folderFor(save); }
    // Uses a separate native store with Pruning::None, so arranging a case neither trips the
    // faults nor removes copies it has just made.
    fs::path copyAt(std::chrono::system_clock::time_point taken, std::uint8_t content = 7) {
        MemoryFile file({content});
        return BackupStore(dir / "backups").backUp(file, save, taken, BackupStore::Pruning::None);
    }
};

// A file that fails to read after its first chunk, as a failing disk would.
class FailingReadFile final : public File {
public:
    // A read at offset 0 succeeds with filler bytes and any later offset throws, so a reader gets
    // partway through before the error.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
        if (offset > 0)
            throw FileError("save003.qel: Input/output error");
        std::fill(out.begin(), out.end(), 0x42);
        return out.size();
    }
    void writeAt(std::uint64_t, std::span<const std::uint8_t>) override {}
    // Reports 4 MiB, so a copy must read past offset 0 and meet the error unless a single read
    // covers the whole size.
    std::uint64_t size() override { return 4 << 20; }
    FileIdentity identity() override { return {}; }
    void flush() override {}
};

// fails says backUp must throw. check runs only after a success, on the path that was made. source
// gives the file to back up, a valid save by default.
struct BackupCase {
    const char *what;
    std::function<void(Scene &)> arrange;
    bool fails;
    std::function<void(Scene &, const fs::path &made)> check = {};
    std::function<std::unique_ptr<File>()> source = [] { return std::make_unique<MemoryFile>(saveBytes(5)); };
};

TEST(BackupStoreAmongHostileNeighbours, NoCopyIsEverLostAndNoFailureIsReportedAsDone) {
    const std::vector<BackupCase> cases = {
        {"twenty-one copies named in the future (the clock was ahead)",
         [](Scene &s) {
             // kKeptPerSave + 1 copies a second apart, a year ahead of kNow, none pruned as they
             // are made.
             for (int i = 0; i <= BackupStore::kKeptPerSave; ++i)
                 s.copyAt(kNow + std::chrono::hours(24 * 365) + std::chrono::seconds(i));
         },
         false,
         [](Scene &s, const fs::path &made) {
             // The newest twenty and the save's first copy, the first of those named in the future.
             const auto copies = s.store.copiesOf(s.save);
             // Twenty-one copies made beforehand plus the new one give 22; one copy named in the
             // future goes, leaving the newest twenty by name and the first copy.
             EXPECT_EQ(copies.size(), static_cast<std::size_t>(BackupStore::kKeptPerSave) + 1);
             EXPECT_TRUE(copies[copies.size() - 2].firstCopy);
             EXPECT_EQ(readFile(made), saveBytes(5));
             EXPECT_EQ(copies.back().path, made); // named in the past of the others, and kept
         }},
        {"a clock that was ahead once, then right again",
         [](Scene &s) {
             // The first copy, a day before kNow, holds 1; nineteen more a year ahead hold 2. With
             // the copy made at kNow that is twenty-one, one more than is kept.
             s.copyAt(kNow - 24h, 1);
             for (int i = 1; i < BackupStore::kKeptPerSave; ++i)
                 s.copyAt(kNow + std::chrono::hours(24 * 365) + std::chrono::seconds(i), 2);
         },
         false,
         [](Scene &s, const fs::path &made) {
             const auto copies = s.store.copiesOf(s.save);
             // Twenty-one are trimmed to twenty, and the trimmed one is a copy named in the
             // future.
             ASSERT_EQ(copies.size(), static_cast<std::size_t>(BackupStore::kKeptPerSave));
             // The copy taken with the clock right stays; one named in the future made room.
             EXPECT_EQ(copies[copies.size() - 2].path, made);
             EXPECT_EQ(readFile(copies.back().path), std::vector<std::uint8_t>{1});
         }},
        {"names the store did not make",
         [](Scene &s) {
             const fs::path f = s.folder();
             // Names shaped almost like the store's own: a huge counter, a day that does not
             // exist, wrong separators, hour 24, a one-digit counter, an extra extension, a sign
             // before the date, and a stamp of 200 digits.
             for (const std::string &name : std::vector<std::string>{
                      "save003.qel.2026-01-01T00-00-00Z~99999999999.bak",
                      "save003.qel.2026-02-30T00-00-00Z.bak", "save003.qel.2026_01_01T00-00-00Z.bak",
                      "save003.qel.2026-01-01T24-00-00Z.bak", "save003.qel.2026-01-01T00-00-00Z~1.bak",
                      "save003.qel.2026-01-01T00-00-00Z.bak.txt", "save003.qel.-2026-01-01T00-00-00Z.bak",
                      "save003.qel." + std::string(200, '9') + ".bak"})
                 writeFile(f / name, {9});
             // A folder, a link to a file outside the store and a fifo, each under a name of the
             // store's form; none of them may be read, followed or removed.
             fs::create_directory(f / "save003.qel.2000-01-01T00-00-00Z.bak");
             writeFile(s.dir / "elsewhere.txt", {8});
#ifndef _WIN32
             fs::create_symlink(s.dir / "elsewhere.txt", f / "save003.qel.2000-01-02T00-00-00Z.bak");
             ::mkfifo((f / "save003.qel.2000-01-03T00-00-00Z.bak").c_str(), 0600);
#endif
             // Twenty genuine copies an hour apart before kNow, so pruning has work to do when the
             // new copy is made.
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
             // The count covers only the store's own copies: the new one, the nineteen next
             // newest, and the oldest (kNow minus 20 hours) as the first copy.
             const auto copies = s.store.copiesOf(s.save);
             EXPECT_EQ(copies.size(),
                       static_cast<std::size_t>(BackupStore::kKeptPerSave) + 1); // and the first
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
             // Temporaries of this save, with or without a numeric suffix, must be swept away;
             // .mine, another save's .partial and a non-numeric suffix must be left alone.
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
             // A file already sits at the name the new copy would get at kNow, so the store has to
             // choose another.
             writeFile(s.folder() / "save003.qel.2027-01-15T08-00-00Z.bak", {4, 4});
         },
         false,
         [](Scene &s, const fs::path &made) {
             // The new copy takes the counter ~02, and the file already there keeps its two bytes.
             EXPECT_EQ(made.filename(), "save003.qel.2027-01-15T08-00-00Z~02.bak");
             EXPECT_EQ(readFile(s.folder() / "save003.qel.2027-01-15T08-00-00Z.bak"),
                       (std::vector<std::uint8_t>{4, 4}));
         }},
        {"a save of a few MiB", [](Scene &) {}, false,
         [](Scene &, const fs::path &made) {
             // 3 MiB plus 17 bytes, so the size is no whole number of MiB and the copy is compared
             // byte for byte.
             EXPECT_EQ(readFile(made), SaveFixture::pattern((3 << 20) + 17, 9));
         },
         [] { return std::make_unique<MemoryFile>(SaveFixture::pattern((3 << 20) + 17, 9)); }},
    };
    for (const BackupCase &c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        c.arrange(scene);
        // Every regular file in the store, so a failed backUp can be shown to have added and
        // removed nothing.
        const auto before = contentsOf(scene.dir / "backups");
        const auto source = c.source();
        fs::path made;
        try {
            // Unlike copyAt, this goes through faulty and prunes as the copy is made.
            made = scene.store.backUp(*source, scene.save, kNow);
            EXPECT_FALSE(c.fails) << "reported as done";
        } catch (const FileError &error) {
            EXPECT_TRUE(c.fails) << error.what();
            EXPECT_TRUE(std::string(error.what()).starts_with("The backup could not be written to "))
                << error.what();
            // Nothing was added and nothing was lost.
            EXPECT_EQ(contentsOf(scene.dir / "backups"), before);
            // A failed case has no path to check.
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(made));
        if (c.check)
            c.check(scene, made);
    }
}

// outcome is what every attempt must return; check runs once, after all attempts.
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
             // The real file moves to Elsewhere and the save becomes a link to it.
             fs::create_directories(s.dir / "Elsewhere");
             fs::rename(s.save, s.dir / "Elsewhere" / "real.qel");
             fs::create_symlink(s.dir / "Elsewhere" / "real.qel", s.save);
         },
         RestoreOutcome::Restored,
         [](Scene &s) {
             EXPECT_TRUE(fs::is_symlink(s.save));
             // The restore wrote through the link: the link stays, its target holds the copy, and
             // nothing else is left beside the target.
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
             // The restore's own temporaries, with and without a numeric suffix, must be swept;
             // one with a further extension stays.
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
        // Twenty copies an hour apart, each holding its index, fill the store to kKeptPerSave
        // before the restore.
        for (int i = 0; i < BackupStore::kKeptPerSave; ++i)
            scene.copyAt(kNow - std::chrono::hours(i + 1), static_cast<std::uint8_t>(i));
        // The copy to restore, made a second before kNow without pruning, so there are twenty-one
        // copies before any case runs.
        MemoryFile restorable(saveBytes(2));
        const fs::path copy = BackupStore(scene.dir / "backups")
                                  .backUp(restorable, scene.save, kNow - 1s, BackupStore::Pruning::None);
        scene.faulty.faultsOnlyIn = scene.save.parent_path();
        c.arrange(scene);
        const auto backupsBefore = contentsOf(scene.dir / "backups");
        const auto saveBefore = readFile(scene.save);
        // Five tries: a failing restore must not cost a copy each time.
        for (int attempt = 0; attempt < (c.outcome == RestoreOutcome::Refused ? 5 : 1); ++attempt) {
            // A fresh snapshot on each attempt, so every restore compares against the save as it
            // is then.
            const SaveOnDisk compared = SaveOnDisk::read(scene.faulty, scene.save);
            const RestoreResult result =
                restoreBackup(scene.faulty, scene.store, scene.save, copy, compared, kNow);
            ASSERT_EQ(result.outcome, c.outcome) << result.message.text();
            if (c.outcome == RestoreOutcome::Refused) {
                EXPECT_EQ(readFile(scene.save), saveBefore);
                // Whatever a failed attempt wrote to the store, none of it remains, so five
                // failures leave the store as it was.
                EXPECT_EQ(contentsOf(scene.dir / "backups"), backupsBefore) << result.message.text();
            }
        }
        if (c.outcome == RestoreOutcome::Restored) {
            EXPECT_EQ(readFile(scene.save), saveBytes(2));
            // Every copy is still there, and one of the save as it was came beside them.
            const auto after = contentsOf(scene.dir / "backups");
            for (const auto &[path, bytes] : backupsBefore)
                EXPECT_EQ(after.at(path), bytes) << path;
            // Exactly one more file than before: the backup of the save as it was before the
            // restore.
            EXPECT_EQ(after.size(), backupsBefore.size() + 1);
        }
        if (c.check)
            c.check(scene);
    }
}

// How an earlier version named a backup folder: after the folder holding the save as it was spelt,
// and a hash of that spelling. Players' disks hold folders named so.
fs::path earlierFolder(const fs::path &root, const fs::path &save) {
    // The hash covers the UTF-8 spelling of the absolute folder exactly as given, so two spellings
    // of one folder generally gave two different names.
    const fs::path folder = fs::absolute(save).parent_path();
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : utf8FromPath(folder)) {
        // Each byte is taken as unsigned before it is xored in, so characters above 127 hash the
        // same on every platform; the value is then multiplied by the second constant.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    // Sixteen hex digits are printed, but only the first eight, the high 32 bits, go into the
    // name.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    // A folder with no final name, such as a root, gave the name saves.
    const std::string name = folder.filename().empty() ? "saves" : utf8FromPath(folder.filename());
    return root / pathFromUtf8(name + "-" + std::string(hex, 8));
}

TEST(BackupFolders, EverySpellingOfOneSaveReachesOneFolderAndTheCopiesKeptUnderEarlierNames) {
    TempDir dir;
    const fs::path game = dir / "TR7 Spiel";
    fs::create_directories(game / "Saves");
    writeFile(game / "Saves" / "save003.qel", saveBytes(1));
    // Built from the platform's native string, so each spelling varies only the text and not the
    // encoding.
    const fs::path::string_type g = game.native();
    const auto spelt = [](const fs::path::string_type &text) { return fs::path(text); };
#ifdef _WIN32
    // Windows spellings: lower case, upper case, forward slashes, a doubled separator and a dot.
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
    // POSIX spellings: a dot, a doubled slash, a step out and back in with .., and a path through
    // a link to the game folder.
    fs::create_directory_symlink(game, dir / "link");
    const std::vector<fs::path> spellings = {
        spelt(g + "/Saves/save003.qel"),          spelt(g + "/./Saves/save003.qel"),
        spelt(g + "//Saves/save003.qel"),         spelt(g + "/Saves/./save003.qel"),
        spelt(g + "/Saves/../Saves/save003.qel"), (dir / "link" / "Saves" / "save003.qel"),
    };
#endif
    const BackupStore store(dir / "backups");
    const fs::path one = store.folderFor(spellings.front());
    // Every spelling must reach the folder of the first.
    for (const fs::path &spelling : spellings)
        EXPECT_EQ(store.folderFor(spelling), one) << spelling;

    // A copy kept by an earlier version under each spelling is listed from that spelling, and
    // from the save's usual spelling wherever that spelling is one a player types.
    std::vector<fs::path> kept;
    // Copy i, dated January i+1 and made from seed i, is filed where an earlier version put copies
    // for spelling i.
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
    // The save is still named from its folder after its file is removed, because copies of it
    // exist.
    EXPECT_EQ(store.savesWithCopies(game / "Saves"), std::vector<std::string>{"save003.qel"});
    // Listing from the usual spelling finds just as many copies as before the file was removed.
    EXPECT_EQ(store.copiesOf(spellings.front()).size(), fromUsual.size());
}

using TimePoint = std::chrono::system_clock::time_point;

// Midnight of a day of January 2027 on the player's clock (day 0 is 31 December, -20 is 11 December).
TimePoint localMidnight(int dayOfJanuary) {
    std::tm date{};
    date.tm_year = 2027 - 1900;
    date.tm_mday = dayOfJanuary;
    // tm_mon stays 0 for January; mktime carries day 0 and negative days back into December, and
    // tm_isdst -1 lets it decide whether daylight time applies.
    date.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&date));
}

TimePoint at(int dayOfJanuary, std::chrono::seconds timeOfDay) {
    return localMidnight(dayOfJanuary) + timeOfDay;
}

// `count` times `step` apart from `start`.
std::vector<TimePoint> series(TimePoint start, int count, std::chrono::seconds step) {
    std::vector<TimePoint> times;
    // With a step of 0s all count times are equal, which is how copies within one second are made.
    for (int i = 0; i < count; ++i)
        times.push_back(start + i * step);
    return times;
}

std::vector<TimePoint> joined(std::initializer_list<std::vector<TimePoint>> parts) {
    std::vector<TimePoint> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Half-open: range(3, 23) holds 3 to 22.
std::set<std::size_t> range(std::size_t from, std::size_t to) {
    std::set<std::size_t> indices;
    for (std::size_t i = from; i < to; ++i)
        indices.insert(i);
    return indices;
}

// The union of two index sets, so an expected set reads range(0, 1) + range(3, 23).
std::set<std::size_t> operator+(std::set<std::size_t> a, const std::set<std::size_t> &b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The process's time zone for a while: ten hours east of UTC where the zone can be named, so a local
// day and a UTC day part at 10:00 in the morning.
class TimeZone {
public:
    // Keeps the old value, or notes that there was none, so the destructor can restore TZ or unset
    // it.
    explicit TimeZone(const char *zone) {
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        set(zone);
    }
    ~TimeZone() { set(m_old ? m_old->c_str() : nullptr); }
    TimeZone(const TimeZone &) = delete;
    TimeZone &operator=(const TimeZone &) = delete;

private:
    // tzset rereads TZ, so the mktime calls in localMidnight use the new zone.
    static void set(const char *zone) {
#ifdef _WIN32
        _putenv_s("TZ", zone ? zone : "");
        _tzset();
#else
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        tzset();
#endif
    }
    std::optional<std::string> m_old;
};

// Every index names a position in taken.
struct KeepingCase {
    const char *what;
    std::vector<TimePoint> taken; // a copy at each time, in this order, each pruned as it is made
    TimePoint now;                // the clock when the copies are listed
    std::set<std::size_t> kept;   // which copies stay
    // Which copies must carry the firstCopy flag, and which the startOfDay flag.
    std::set<std::size_t> firstCopy;
    std::set<std::size_t> startOfDay;
};

// What the store keeps of a save, by count and by age, over a clock the test sets: the newest 20,
// the first copy of each of the last 30 days on the player's clock, and the oldest copy.
TEST(BackupKeeping, TheNewestTheFirstOfEachRecentDayAndTheFirstCopyStay) {
    using namespace std::chrono;
    // Held for the whole test, so every case computes its days in the same zone.
    const TimeZone zone("XYZ-10");
    // Trace of the fourth case: copy 0 is on 11 December; copies 1 to 25 run from 08:00 on the
    // 20th and 26 to 50 from 08:00 on the 21st; the listing is at 09:00 on the 21st. Copy 0 stays
    // as the first copy, 1 and 26 as the first of their days, and 31 to 50 as the newest twenty,
    // while 2 to 25 and 27 to 30 go.
    const std::vector<KeepingCase> cases = {
        {"23 copies a second apart in one morning",
         series(at(15, 9h), 23, 1s),
         at(15, 10h),
         range(0, 1) + range(3, 23),
         {0},
         {0}},
        {"three copies within one second, none in another's place",
         series(at(15, 9h), 3, 0s),
         at(15, 10h),
         range(0, 3),
         {0},
         {0}},
        {"23 copies within one second: the newest by their counters stay",
         series(at(15, 9h), 23, 0s),
         at(15, 10h),
         range(0, 1) + range(3, 23),
         {0},
         {0}},
        {"25 copies on each of two days after a first one a month before",
         joined({{at(-20, 12h)}, series(at(20, 8h), 25, 60s), series(at(21, 8h), 25, 60s)}),
         at(21, 9h),
         std::set<std::size_t>{0, 1, 26} + range(31, 51),
         {0},
         {1, 26}},
        {"a copy a day for 45 days: the first, and the last 30 days",
         series(at(1, 8h), 45, hours(24)),
         at(45, 9h),
         std::set<std::size_t>{0} + range(15, 45),
         {0},
         range(15, 45)},
        {"days on the player's clock: 23:30 and 00:30 are two days, though one in UTC",
         joined({{at(-20, 12h)}, {at(20, 23h + 30min)}, {at(21, 30min)}, series(at(21, 1h), 25, 1s)}),
         at(21, 2h),
         std::set<std::size_t>{0, 1, 2} + range(8, 28),
         {0},
         {1, 2}},
        {"a copy taken while the clock was a year behind does not take the first copy's place",
         joined({{at(1, 8h)}, series(at(1, 9h), 22, 1s), {at(1, 9h) - hours(24 * 365)}}),
         at(1, 10h),
         std::set<std::size_t>{0} + range(4, 24),
         {0},
         {0}},
    };
    // In the last case copy 23 is stamped a year before copy 0, yet it is among the twenty kept (4
    // to 23), which pushes out 1 to 3, and copy 0 is still the first copy.
    for (const KeepingCase &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path save = dir / "Saves" / "save003.qel";
        fs::create_directories(save.parent_path());
        writeFile(save, {1});
        TimePoint clock;
        // The store reads this clock, so each backUp below without a time is stamped with clock as
        // the loop sets it, and copiesOf runs with clock at c.now.
        const BackupStore store(dir / "backups", FileSystem::native(), [&clock] { return clock; });
        std::vector<fs::path> made;
        for (std::size_t i = 0; i < c.taken.size(); ++i) {
            clock = c.taken[i];
            // Each copy holds its own index as its one byte, so a surviving file shows which copy
            // it is.
            MemoryFile file({static_cast<std::uint8_t>(i)});
            made.push_back(store.backUp(file, save));
        }
        clock = c.now;
        std::set<fs::path> listed, first, startOfDay;
        for (const BackupCopy &copy : store.copiesOf(save)) {
            listed.insert(copy.path);
            if (copy.firstCopy)
                first.insert(copy.path);
            if (copy.startOfDay)
                startOfDay.insert(copy.path);
        }
        // Maps an expected index set to the paths those copies were made at.
        const auto paths = [&made](const std::set<std::size_t> &indices) {
            std::set<fs::path> chosen;
            for (const std::size_t i : indices)
                chosen.insert(made.at(i));
            return chosen;
        };
        EXPECT_EQ(listed, paths(c.kept));
        EXPECT_EQ(first, paths(c.firstCopy));
        EXPECT_EQ(startOfDay, paths(c.startOfDay));
        // Every copy left holds what it was given.
        for (const std::size_t i : c.kept)
            EXPECT_EQ(readFile(made[i]), std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)});
    }
}

// The first copy is kept until the player deletes it; then the oldest left takes its place.
TEST(BackupKeeping, AFirstCopyThePlayerDeletedIsFollowedByTheOldestLeft) {
    using namespace std::chrono;
    TempDir dir;
    const fs::path save = dir / "Saves" / "save003.qel";
    fs::create_directories(save.parent_path());
    writeFile(save, {1});
    const BackupStore store(dir / "backups");
    MemoryFile file({1});
    const fs::path first = store.backUp(file, save, at(1, 8h));
    const fs::path second = store.backUp(file, save, at(60, 8h));
    // With the first copy deleted, second (59 days later) is the oldest left.
    fs::remove(first);
    // Twenty-five copies a second apart on day 90, each pruned as it is made.
    for (const TimePoint time : series(at(90, 8h), BackupStore::kKeptPerSave + 5, 1s))
        store.backUp(file, save, time);
    const auto copies = store.copiesOf(save);
    // The newest twenty, the first of their day, and the oldest left.
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(BackupStore::kKeptPerSave) + 2);
    EXPECT_EQ(copies.back().path, second);
    EXPECT_TRUE(copies.back().firstCopy);
}

// A file system on which another rosmer's copy lands under the same name in the instant between the
// store's look at the folder and its rename.
class RacingFileSystem final : public PassThroughFileSystem {
public:
    // Before each of the first `races` renames onto a .bak name, a foreign file is written at the
    // target; the rename is then tried anyway with the caller's replaceExisting.
    void rename(const fs::path &from, const fs::path &to, bool replaceExisting) override {
        if (races > 0 && to.extension() == ".bak") {
            --races;
            writeFile(to, {0xEE});
            landed.push_back(to);
        }
        native().rename(from, to, replaceExisting);
    }

    int races = 0;
    std::vector<fs::path> landed;
};

TEST(BackupKeeping, TwoCopiesTakenInOneSecondNeverTakeEachOthersPlace) {
    TempDir dir;
    const fs::path save = dir / "Saves" / "save003.qel";
    fs::create_directories(save.parent_path());
    writeFile(save, {1});
    MemoryFile file({7, 7});
    // Made through a plain native store an hour earlier, so it is the save's first copy and the
    // racing store makes the second.
    const fs::path first = BackupStore(dir / "backups").backUp(file, save, kNow - std::chrono::hours(1));
    RacingFileSystem racing;
    // Two races: the plain name and ~02 are taken by the foreign files, so the copy lands at ~03
    // without replacing either.
    racing.races = 2;
    const BackupStore store(dir / "backups", racing);
    const fs::path made = store.backUp(file, save, kNow);
    EXPECT_EQ(made.filename(), "save003.qel.2027-01-15T08-00-00Z~03.bak");
    EXPECT_EQ(readFile(made), (std::vector<std::uint8_t>{7, 7}));
    ASSERT_EQ(racing.landed.size(), 2u);
    for (const fs::path &other : racing.landed)
        EXPECT_EQ(readFile(other), std::vector<std::uint8_t>{0xEE}) << other;
    // Four copies: the first, the two foreign files that landed, and the new one.
    EXPECT_EQ(store.copiesOf(save).size(), 4u);
    // No temporary is left behind by the two attempts that lost.
    std::size_t files = 0;
    for (const auto &entry : fs::directory_iterator(made.parent_path()))
        files += entry.is_regular_file() ? 1 : 0;
    // Four regular files in all, so no temporary was left by the attempts that lost.
    EXPECT_EQ(files, 4u);
    // The first copy of a save carries -first in its name.
    EXPECT_EQ(first.filename(), "save003.qel.2027-01-15T07-00-00Z-first.bak");
}

#ifndef _WIN32
// A save reached through a link is one save: its copies are filed under the file the link names,
// so the Backups dialog of either path lists them; copies an earlier version filed under the link's
// name are still listed from the link.
TEST(BackupFolders, ASaveReachedThroughALinkIsFiledUnderItsRealPath) {
    TempDir dir;
    const fs::path real = dir / "Game" / "Saves" / "save003.qel";
    fs::create_directories(real.parent_path());
    writeFile(real, {1});
    fs::create_directories(dir / "mine");
    fs::create_symlink(real, dir / "mine" / "quick.qel");
    fs::create_directory_symlink(real.parent_path(), dir / "mysaves");
    const BackupStore store(dir / "backups");

    // Once through a link to the file and once through a link to its folder; each copy is removed
    // afterwards, so the next round starts with no copies.
    for (const fs::path &link : {dir / "mine" / "quick.qel", dir / "mysaves" / "save003.qel"}) {
        SCOPED_TRACE(link);
        MemoryFile file({2});
        const fs::path made = store.backUp(file, link, kNow);
        EXPECT_EQ(made.parent_path(), store.folderFor(real));
        // Named after the real file, not after quick.qel.
        EXPECT_TRUE(made.filename().string().starts_with("save003.qel.")) << made;
        EXPECT_EQ(pathsOf(store.copiesOf(real)), std::vector<fs::path>{made});
        EXPECT_EQ(pathsOf(store.copiesOf(link)), std::vector<fs::path>{made});
        fs::remove(made);
    }

    // Where an earlier version put the link's copies: under its own name, in its folder's place.
    const fs::path earlier = BackupStore(dir / "backups").folderFor(dir / "mine" / "other.qel") /
                             "quick.qel.2026-01-01T00-00-00Z.bak";
    // folderFor on a path in mine gives the folder filed for mine, where an earlier version kept
    // the link's copies under the name quick.qel.
    fs::create_directories(earlier.parent_path());
    writeFile(earlier, {3});
    EXPECT_EQ(pathsOf(store.copiesOf(dir / "mine" / "quick.qel")), std::vector<fs::path>{earlier});
}

// Where the current user's copies go, from the environment: a relative XDG_DATA_HOME is no folder
// by the XDG rules and is passed over; with no home at all, nothing is written, not even in the
// folder rosmer was started in (neither a copy nor a writer's lock file), and the message says why.
TEST(BackupFolders, TheUsersFolderNeverFallsBackToTheWorkingFolder) {
    // root is relative to the test's folder; when it is empty, the store must refuse.
    struct Case {
        const char *what;
        std::optional<std::string> dataHome, home;
        std::optional<std::string> root; // under the test's folder; none: refused
    };
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME", "/data", "/home/ann", "/data/rosmer/backups"},
        {"XDG_DATA_HOME without HOME", "/data", std::nullopt, "/data/rosmer/backups"},
        {"HOME", std::nullopt, "/home/ann", "/home/ann/.local/share/rosmer/backups"},
        {"an empty XDG_DATA_HOME", "", "/home/ann", "/home/ann/.local/share/rosmer/backups"},
        {"a relative XDG_DATA_HOME", "data", "/home/ann", "/home/ann/.local/share/rosmer/backups"},
        {"a relative XDG_DATA_HOME without HOME", "data", std::nullopt, std::nullopt},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
        {"an empty HOME", std::nullopt, "", std::nullopt},
        {"a relative HOME", std::nullopt, "ann", std::nullopt},
    };
    const auto saved = [](const char *name) {
        const char *value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto put = [](const char *name, const std::optional<std::string> &value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    const std::optional<std::string> dataHomeBefore = saved("XDG_DATA_HOME"), homeBefore = saved("HOME");
    // Each case moves into a working folder of its own, so the original working folder is put back
    // after every case.
    const fs::path workingBefore = fs::current_path();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path save = dir / "Saves" / "save003.qel";
        fs::create_directories(save.parent_path());
        writeFile(save, {1});
        fs::create_directories(dir / "working");
        fs::current_path(dir / "working");
        // Absolute values are moved under the test's folder so no real /data or /home is touched;
        // empty and relative values pass unchanged, as those cases need.
        const auto under = [&dir](const std::optional<std::string> &value) {
            return value && value->starts_with('/') ? std::optional((dir.path().string() + *value)) : value;
        };
        put("XDG_DATA_HOME", under(c.dataHome));
        put("HOME", under(c.home));
        const BackupStore store = BackupStore::forCurrentUser();
        // A writer's lock on the save, held during the backup; the empty working folder checked
        // below shows that its file did not land there either.
        const SaveWriterLock turn(save);
        MemoryFile file({1});
        if (c.root) {
            // The expected root is the test's folder joined with c.root less its leading slash.
            EXPECT_EQ(store.root(), dir.path() / fs::path(*c.root).relative_path());
            // The copy lands one level below the root, in the folder kept for this save.
            EXPECT_EQ(store.backUp(file, save, kNow).parent_path().parent_path(), store.root());
        } else {
            EXPECT_TRUE(store.root().empty()) << store.root();
            try {
                store.backUp(file, save, kNow);
                ADD_FAILURE() << "a copy was reported as taken";
            } catch (const FileError &error) {
                EXPECT_EQ(std::string(error.what()),
                          "The backup could not be written: no home folder was found to keep it in");
            }
            EXPECT_TRUE(store.copiesOf(save).empty());
        }
        // In every case, refused or not, nothing may appear in the working folder.
        EXPECT_TRUE(fs::is_empty(dir / "working"));
        fs::current_path(workingBefore);
    }
    // Puts both variables back as they were before the test, unsetting any that had no value.
    put("XDG_DATA_HOME", dataHomeBefore);
    put("HOME", homeBefore);
}
#else
// On Windows: a relative APPDATA is passed over for the user's own roaming folder.
TEST(BackupFolders, ARelativeAppDataIsPassedOver) {
    const wchar_t *saved = _wgetenv(L"APPDATA");
    const std::optional<std::wstring> before = saved ? std::optional<std::wstring>(saved) : std::nullopt;
    _wputenv_s(L"APPDATA", L"data");
    const BackupStore store = BackupStore::forCurrentUser();
    // Puts APPDATA back, as an empty value if it was unset before.
    _wputenv_s(L"APPDATA", before ? before->c_str() : L"");
    EXPECT_TRUE(store.root().is_absolute()) << store.root();
    EXPECT_EQ(store.root().filename(), "backups");
}
#endif

} // namespace
