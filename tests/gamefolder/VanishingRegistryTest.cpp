#include "GameFolderLookup.h"
#include "WinePrefixLayout.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <atomic>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kRegistry = "WINE REGISTRY Version 2\n#arch=win32\n\n"
                              "[Software\\\\Brasswell\\\\Thornreach VII\\\\1.0] 1700000000\n"
                              "\"AppPath\"=\"C:\\\\Games\\\\Here\"\n";

// A Wine prefix whose registry names an existing folder, and the ways its registry file can be
// taken away or spoilt.
class Prefix {
public:
    Prefix() {
        std::string pattern = (fs::temp_directory_path() / "vanishing-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_root = pattern;
        layOutWinePrefix(path());
        folder = makeDriveCFolder(path(), fs::path("Games") / "Here");
        writeRegistry();
    }
    ~Prefix() {
        // Never through a link: the registry may have been made a link to /dev/null.
        std::error_code ignored;
        if (fs::symlink_status(registry(), ignored).type() == fs::file_type::regular)
            fs::permissions(registry(), fs::perms::owner_all,
                            fs::perm_options::replace | fs::perm_options::nofollow, ignored);
        fs::remove_all(m_root, ignored);
    }
    Prefix(const Prefix &) = delete;
    Prefix &operator=(const Prefix &) = delete;

    fs::path path() const { return m_root / "prefix"; }
    fs::path registry() const { return path() / "system.reg"; }
    void writeRegistry() const { std::ofstream(registry(), std::ios::binary) << kRegistry; }
    void removeRegistry() const { fs::remove_all(registry()); }
    std::string lookUp() const { return findGameFolderInPrefix(path()); }

    std::string folder;

private:
    fs::path m_root;
};

TEST(VanishingRegistry, RegistryFileThatIsNoReadableFileGivesNoFolder) {
    const struct {
        const char *name;
        std::function<void(const Prefix &)> spoil;
    } cases[] = {
        {"removed", [](const Prefix &p) { p.removeRegistry(); }},
        {"a directory",
         [](const Prefix &p) {
             p.removeRegistry();
             fs::create_directory(p.registry());
         }},
        {"an empty file",
         [](const Prefix &p) { std::ofstream(p.registry(), std::ios::binary | std::ios::trunc); }},
        {"a dangling symlink",
         [](const Prefix &p) {
             p.removeRegistry();
             fs::create_symlink("gone.reg", p.registry());
         }},
        {"a symlink to itself",
         [](const Prefix &p) {
             p.removeRegistry();
             fs::create_symlink("system.reg", p.registry());
         }},
        {"a symlink to a directory",
         [](const Prefix &p) {
             p.removeRegistry();
             fs::create_directory_symlink("drive_c", p.registry());
         }},
        // Opening one for reading would wait for a writer that never comes.
        {"a named pipe",
         [](const Prefix &p) {
             p.removeRegistry();
             ASSERT_EQ(::mkfifo(p.registry().c_str(), 0600), 0);
         }},
        {"a symlink to a device that reads empty",
         [](const Prefix &p) {
             p.removeRegistry();
             fs::create_symlink("/dev/null", p.registry());
         }},
        {"the C: drive link dangling",
         [](const Prefix &p) {
             fs::remove(p.path() / "dosdevices" / "c:");
             fs::create_directory_symlink("../no_drive", p.path() / "dosdevices" / "c:");
         }},
    };
    for (const auto &c : cases) {
        Prefix prefix;
        ASSERT_EQ(prefix.lookUp(), prefix.folder) << c.name;
        c.spoil(prefix);
        EXPECT_EQ(prefix.lookUp(), "") << c.name;
    }
}

TEST(VanishingRegistry, UnreadableRegistryGivesNoFolderUnlessItCanBeRead) {
    Prefix prefix;
    fs::permissions(prefix.registry(), fs::perms::none);
    // A superuser reads it all the same; then the folder is found, and either way nothing breaks.
    const bool readable = ::access(prefix.registry().c_str(), R_OK) == 0;
    EXPECT_EQ(prefix.lookUp(), readable ? prefix.folder : "");
}

TEST(VanishingRegistry, EachLookupSeesTheRegistryAsItIsThen) {
    Prefix prefix;
    EXPECT_EQ(prefix.lookUp(), prefix.folder);
    prefix.removeRegistry();
    EXPECT_EQ(prefix.lookUp(), "");
    prefix.writeRegistry();
    EXPECT_EQ(prefix.lookUp(), prefix.folder);
    prefix.removeRegistry();
    fs::create_directory(prefix.registry());
    EXPECT_EQ(prefix.lookUp(), "");
    prefix.removeRegistry();
    prefix.writeRegistry();
    EXPECT_EQ(prefix.lookUp(), prefix.folder);
}

// Another program replaces, cuts, removes and turns the registry file into a folder while the
// lookups run, so some of them lose it between the checks and the read. Every answer is the
// folder or nothing. The interleaving differs from run to run; the assertion holds for all.
TEST(VanishingRegistry, RegistryChangingDuringLookupsNeverBreaksThem) {
    Prefix prefix;
    const fs::path registry = prefix.registry();
    const fs::path next = prefix.path() / "next.reg";
    std::atomic<bool> stop = false;
    std::thread otherProgram([&] {
        std::error_code ignored;
        while (!stop) {
            std::ofstream(next, std::ios::binary) << kRegistry;
            fs::rename(next, registry, ignored);
            fs::resize_file(registry, kRegistry.size() / 2, ignored);
            fs::resize_file(registry, kRegistry.size(), ignored);
            fs::remove(registry, ignored);
            fs::create_directory(registry, ignored);
            fs::remove(registry, ignored);
        }
    });
    int found = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string answer = prefix.lookUp();
        if (answer == prefix.folder)
            ++found;
        else
            EXPECT_EQ(answer, "") << "lookup " << i;
    }
    stop = true;
    otherProgram.join();
    prefix.removeRegistry();
    prefix.writeRegistry();
    EXPECT_EQ(prefix.lookUp(), prefix.folder);
    RecordProperty("lookups that found the folder", found);
}

} // namespace

#endif
