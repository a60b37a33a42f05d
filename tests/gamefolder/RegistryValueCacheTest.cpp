#include "RegistryValueCache.h"

#include "FaultyFileSystem.h"
#include "GameFolderLookup.h"
#include "TempDir.h"
#include "WinePrefixLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Answer = RegistryValueCache::Answer;

namespace {

void writeFile(const fs::path &path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A clock well past the registries' last change, so that they count as settled.
std::chrono::system_clock::time_point later() {
    return std::chrono::system_clock::now() + 1h;
}

// A registry stand-in whose reads are counted: the cache never looks into the file, only at it.
struct CountedRegistry {
    fs::path file;
    Answer answer = "C:\\Games\\One";
    int reads = 0;

    std::function<Answer()> reader() {
        return [this] {
            ++reads;
            return answer;
        };
    }
};

std::vector<fs::path> temporaries(const fs::path &folder) {
    std::vector<fs::path> found;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tmp")
            found.push_back(entry.path());
    return found;
}

} // namespace

TEST(RegistryValueCache, AnswersFromMemoryOnlyWhileTheFileIsAsItWas) {
    const struct {
        const char *name;
        std::function<void(const fs::path &)> change;
        bool readAgain;
    } cases[] = {
        {"left alone", [](const fs::path &) {}, false},
        {"rewritten in place, same size, later time",
         [](const fs::path &file) {
             const auto time = fs::last_write_time(file);
             writeFile(file, "registry B");
             fs::last_write_time(file, time + 1s);
         },
         true},
        {"rewritten in place, its time set back to the old one",
         [](const fs::path &file) {
             const auto time = fs::last_write_time(file);
             writeFile(file, "registry B");
             fs::last_write_time(file, time);
         },
         true},
        {"grown", [](const fs::path &file) { std::ofstream(file, std::ios::app) << "more"; }, true},
        {"replaced by another file renamed over it",
         [](const fs::path &file) {
             const auto time = fs::last_write_time(file);
             writeFile(fs::path(file) += ".new", "registry A");
             fs::last_write_time(fs::path(file) += ".new", time);
             fs::rename(fs::path(file) += ".new", file);
         },
         true},
    };
    for (const auto &c : cases) {
        TempDir folder;
        CountedRegistry registry{folder.path() / "system.reg"};
        writeFile(registry.file, "registry A");
        RegistryValueCache cache(folder.path() / "cache" / "registry-values", FileSystem::native(), later);
        EXPECT_EQ(cache.answer(registry.file, registry.reader()), registry.answer) << c.name;
        c.change(registry.file);
        registry.answer = "C:\\Games\\Two";
        EXPECT_EQ(cache.answer(registry.file, registry.reader()),
                  c.readAgain ? "C:\\Games\\Two" : "C:\\Games\\One")
            << c.name;
        EXPECT_EQ(registry.reads, c.readAgain ? 2 : 1) << c.name;
    }
}

TEST(RegistryValueCache, AFileChangedJustNowIsReadEachTime) {
    TempDir folder;
    CountedRegistry registry{folder.path() / "system.reg"};
    writeFile(registry.file, "registry");
    // Its times may not yet tell this change from the next one.
    RegistryValueCache fresh(folder.path() / "registry-values");
    fresh.answer(registry.file, registry.reader());
    fresh.answer(registry.file, registry.reader());
    EXPECT_EQ(registry.reads, 2);
    EXPECT_FALSE(fs::exists(folder.path() / "registry-values"));

    RegistryValueCache settled(folder.path() / "registry-values", FileSystem::native(), [] {
        return std::chrono::system_clock::now() + RegistryValueCache::kSettled;
    });
    settled.answer(registry.file, registry.reader());
    settled.answer(registry.file, registry.reader());
    EXPECT_EQ(registry.reads, 3);
}

TEST(RegistryValueCache, AnswersOutliveTheProcessWhateverTheirBytes) {
    const Answer answers[] = {std::nullopt, "", "C:\\Games\\Thornreach VII",
                              std::string("C:\\a\nb\0c \xff-", 12)};
    TempDir folder;
    const fs::path cacheFile = folder.path() / "registry-values";
    std::vector<CountedRegistry> registries;
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        registries.push_back({folder.path() / ("system" + std::to_string(i) + ".reg"), answers[i]});
        writeFile(registries.back().file, "registry " + std::to_string(i));
    }
    {
        RegistryValueCache first(cacheFile, FileSystem::native(), later);
        for (CountedRegistry &registry : registries)
            EXPECT_EQ(first.answer(registry.file, registry.reader()), registry.answer);
    }
    RegistryValueCache next(cacheFile, FileSystem::native(), later);
    for (CountedRegistry &registry : registries) {
        EXPECT_EQ(next.answer(registry.file, registry.reader()), registry.answer);
        EXPECT_EQ(registry.reads, 1);
    }
    EXPECT_TRUE(temporaries(folder.path()).empty());
}

// Whatever the cache's file holds, no answer comes from it but one this program wrote whole.
TEST(RegistryValueCache, AnythingButAWholeCacheFileIsReadAsEmpty) {
    TempDir folder;
    CountedRegistry registry{folder.path() / "system.reg"};
    writeFile(registry.file, "registry");
    const fs::path cacheFile = folder.path() / "registry-values";
    // A good file, naming an answer the registry does not give.
    {
        RegistryValueCache writer(cacheFile, FileSystem::native(), later);
        CountedRegistry other = registry;
        other.answer = "C:\\Remembered";
        writer.answer(other.file, other.reader());
    }
    const std::string good = readFile(cacheFile);
    ASSERT_NE(good.find("\nend\n"), std::string::npos);
    const std::string entry = good.substr(good.find('\n') + 1, good.find("\nend\n") - good.find('\n'));

    std::vector<std::pair<std::string, std::string>> cases = {
        {"another version", "rosmer registry values 2\n" + entry + "end\n"},
        {"no header", entry + "end\n"},
        {"no end line", good.substr(0, good.size() - 4)},
        {"more after the end line", good + entry},
        {"a line of garbage", "rosmer registry values 1\nxyz\n" + entry + "end\n"},
        {"odd hex digits", "rosmer registry values 1\n" + entry.substr(0, entry.size() - 2) + "\nend\n"},
        {"a sign in a number", "rosmer registry values 1\n+" + entry + "end\n"},
        {"NULs", std::string(100, '\0')},
        {"over its size limit", good.substr(0, good.size() - 4) + std::string(600 * 1024, ' ') + "\nend\n"},
    };
    std::string tooMany = "rosmer registry values 1\n";
    for (std::size_t i = 0; i <= RegistryValueCache::kEntries; ++i)
        tooMany += entry;
    cases.emplace_back("more entries than it keeps", tooMany + "end\n");
    // A copy cut anywhere, as a power cut may leave one that was never synced.
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        cases.emplace_back("cut at " + std::to_string(cut), good.substr(0, cut));

    for (const auto &[name, text] : cases) {
        writeFile(cacheFile, text);
        registry.reads = 0;
        RegistryValueCache cache(cacheFile, FileSystem::native(), later);
        EXPECT_EQ(cache.answer(registry.file, registry.reader()), registry.answer) << name;
        EXPECT_EQ(registry.reads, 1) << name;
    }
    // The good file itself answers.
    writeFile(cacheFile, good);
    registry.reads = 0;
    RegistryValueCache cache(cacheFile, FileSystem::native(), later);
    EXPECT_EQ(cache.answer(registry.file, registry.reader()), "C:\\Remembered");
    EXPECT_EQ(registry.reads, 0);
}

TEST(RegistryValueCache, ACacheFileItCannotWriteCostsOnlyTheReading) {
    TempDir folder;
    CountedRegistry registry{folder.path() / "system.reg"};
    writeFile(registry.file, "registry");
    // A folder where the file belongs: nothing is written, every answer is still right.
    fs::create_directories(folder.path() / "registry-values" / "inside");
    RegistryValueCache cache(folder.path() / "registry-values", FileSystem::native(), later);
    EXPECT_EQ(cache.answer(registry.file, registry.reader()), registry.answer);
    EXPECT_TRUE(fs::is_directory(folder.path() / "registry-values" / "inside"));
    EXPECT_TRUE(temporaries(folder.path()).empty());
    // No file to remember in at all.
    RegistryValueCache none{fs::path()};
    EXPECT_EQ(none.answer(registry.file, registry.reader()), registry.answer);
    EXPECT_EQ(none.answer(registry.file, registry.reader()), registry.answer);
    EXPECT_EQ(registry.reads, 3);
}

// Each step of writing the cache's file fails in turn, or the program stops right after it: the file
// holds what it held or the whole new list, and a failure leaves no temporary file behind.
TEST(RegistryValueCache, AWriteFailingAtAnyStepLeavesTheOldFileOrTheNew) {
    const auto setUp = [](const TempDir &folder, CountedRegistry &old, CountedRegistry &added) {
        old = {folder.path() / "old.reg", "C:\\Old"};
        added = {folder.path() / "new.reg", "C:\\New"};
        writeFile(old.file, "old");
        writeFile(added.file, "new");
        RegistryValueCache(folder.path() / "registry-values", FileSystem::native(), later)
            .answer(old.file, old.reader());
    };
    // What the cache's file tells a new process: which registries it answers without reading.
    const auto remembered = [](const TempDir &folder, CountedRegistry old, CountedRegistry added) {
        RegistryValueCache cache(folder.path() / "registry-values", FileSystem::native(), later);
        old.reads = added.reads = 0;
        EXPECT_EQ(cache.answer(old.file, old.reader()), "C:\\Old");
        EXPECT_EQ(cache.answer(added.file, added.reader()), "C:\\New");
        return std::pair{old.reads == 0, added.reads == 0};
    };

    std::size_t steps = 0;
    {
        TempDir folder;
        CountedRegistry old, added;
        setUp(folder, old, added);
        FaultyFileSystem files;
        RegistryValueCache(folder.path() / "registry-values", files, later)
            .answer(added.file, added.reader());
        steps = files.calls.size();
        // A cache is read again from its registries after a power cut: nothing waits for the disk.
        EXPECT_EQ(std::count(files.calls.begin(), files.calls.end(), FaultyFileSystem::Call::Sync), 0);
        EXPECT_EQ(remembered(folder, old, added), std::pair(true, true));
    }
    ASSERT_GE(steps, 5u); // read the file; create, write, close the temporary; rename
    for (std::size_t step = 1; step <= steps; ++step) {
        for (const bool crash : {false, true}) {
            TempDir folder;
            CountedRegistry old, added;
            setUp(folder, old, added);
            FaultyFileSystem files;
            if (crash)
                files.crashAfter = step;
            else
                files.failures = {{step}};
            try {
                RegistryValueCache cache(folder.path() / "registry-values", files, later);
                EXPECT_EQ(cache.answer(added.file, added.reader()), "C:\\New") << step;
            } catch (const SimulatedCrash &) {
                ASSERT_TRUE(crash) << step;
            }
            const auto [oldKept, newKept] = remembered(folder, old, added);
            // The old entry goes only with the whole new file, which holds it too.
            EXPECT_TRUE(oldKept) << step << (crash ? " crash" : " failure");
            if (!crash) {
                EXPECT_TRUE(temporaries(folder.path()).empty()) << step;
            }
            // A temporary file that a stop left behind is cleared by the next write of a process
            // of the same number, and is no cache file meanwhile.
            FaultyFileSystem again;
            RegistryValueCache(folder.path() / "registry-values", again, later)
                .answer(added.file, added.reader());
            EXPECT_TRUE(temporaries(folder.path()).empty()) << step;
            EXPECT_EQ(remembered(folder, old, added), std::pair(true, true)) << step;
        }
    }
}

TEST(RegistryValueCache, TheLookupTakesTheRememberedAnswerThroughThePrefixsDrives) {
    TempDir folder;
    const fs::path prefix = folder.path() / "prefix";
    layOutWinePrefix(prefix);
    const std::string registered = makeDriveCFolder(prefix, "Games/Registered");
    const std::string remembered = makeDriveCFolder(prefix, "Games/Remembered");
    writeFile(prefix / "system.reg", "WINE REGISTRY Version 2\n#arch=win32\n\n"
                                     "[Software\\\\Brasswell\\\\Thornreach VII\\\\1.0] 1700000000\n"
                                     "\"AppPath\"=\"C:\\\\Games\\\\Registered\"\n");
    const fs::path cacheFile = folder.path() / "registry-values";
    RegistryValueCache first(cacheFile, FileSystem::native(), later);
    EXPECT_EQ(findGameFolderInPrefix(prefix, first), registered);
    // The remembered answer is the registry's text, resolved again on every lookup: put another
    // folder in its place, as the registry's file stays as it was.
    const std::string text = readFile(cacheFile);
    std::string hex = "x";
    for (const char c : std::string("C:\\Games\\Remembered")) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        hex += digits;
    }
    const std::size_t valueStart = text.rfind(' ', text.find("\nend\n")) + 1;
    writeFile(cacheFile, text.substr(0, valueStart) + hex + text.substr(text.find("\nend\n")));
    RegistryValueCache next(cacheFile, FileSystem::native(), later);
    EXPECT_EQ(findGameFolderInPrefix(prefix, next), remembered);
    fs::remove_all(remembered);
    RegistryValueCache afterwards(cacheFile, FileSystem::native(), later);
    EXPECT_EQ(findGameFolderInPrefix(prefix, afterwards), "");
}

#endif
