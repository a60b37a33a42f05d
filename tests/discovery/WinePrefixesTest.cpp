// Finding the game in a player's home: real registry files made by Wine in each launcher's
// prefixes, and the launchers' files as they write them.
#include "WinePrefixes.h"
#include "FakeHome.h"
#include "InstallationDiscovery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

#include <sys/stat.h>

namespace fs = std::filesystem;

// For failure messages; found by argument-dependent lookup, so outside the anonymous namespace.
void PrintTo(const WinePrefix &prefix, std::ostream *out) {
    *out << prefix.foundIn.text() << ": " << prefix.path;
}

namespace {

// An installation as the player reads it: its folder and where it was found, in English.
using Found = std::pair<std::string, std::string>;

// Pairs each installation's folder with its foundIn text, keeping the order, so whole lists
// compare with EXPECT_EQ and a failure prints both parts.
std::vector<Found> found(const std::vector<Installation> &installations) {
    std::vector<Found> result;
    for (const Installation &installation : installations)
        result.emplace_back(installation.folder, installation.foundIn.text());
    return result;
}

// Writes the current format, with entries numbered from 0 in the order given, each with an empty
// label and an empty apps object.
std::string libraryFolders(const std::vector<std::string> &paths) {
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < paths.size(); ++i)
        text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + paths[i] +
                "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t}\n\t}\n";
    return text + "}\n";
}

// The prefix is written unquoted and also used to build exe, so a value like ~/Games/zz-copy
// reaches the finder exactly as typed.
std::string lutrisGame(const std::string &prefix) {
    return "game:\n  arch: win64\n  exe: " + prefix +
           "/drive_c/Games/Thornreach VII/TR7.exe\n  prefix: " + prefix +
           "\ngame_slug: thornreach-vii\nname: Thornreach VII\nslug: thornreach-vii\nsystem: {}\nwine:\n"
           "  version: lutris-GE-Proton8-26-x86_64\n";
}

// The prefix goes between quotes as given, so a $HOME in it is left for the finder to expand.
std::string heroicGame(const std::string &prefix) {
    return "{\n  \"Thornreach7\": {\n    \"autoInstallDxvk\": true,\n    \"winePrefix\": \"" + prefix +
           "\",\n    \"wineVersion\": {\n      \"bin\": \"/usr/bin/wine\",\n      \"name\": \"Wine "
           "Default\",\n"
           "      \"type\": \"wine\"\n    }\n  },\n  \"version\": \"v0\",\n  \"explicit\": true\n}\n";
}

// Every entry under a folder, links not followed: kind, size, time and a hash of the content.
std::map<fs::path, std::string> snapshot(const fs::path &folder) {
    // Keyed by path in a std::map, so two snapshots compare equal whatever order the iterator
    // visits entries in. The iterator does not follow links to folders, and a link is recorded by
    // its target, so loops are not walked. Only the modification time is kept, never the access
    // time, so merely reading a file counts as no change.
    std::map<fs::path, std::string> entries;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        std::string state;
        if (entry.is_symlink()) {
            state = "link to " + fs::read_symlink(entry.path()).string();
        } else {
            state = std::to_string(entry.last_write_time().time_since_epoch().count());
            if (entry.is_regular_file()) {
                std::string content(entry.file_size(), '\0');
                std::ifstream(entry.path(), std::ios::binary)
                    .read(content.data(), static_cast<std::streamsize>(content.size()));
                state += " " + std::to_string(content.size()) + " " +
                         std::to_string(std::hash<std::string>()(content));
            }
        }
        entries[entry.path()] = state;
    }
    return entries;
}

// A home with a prefix of every kind, each recording the game.
class EveryLauncher : public testing::Test {
protected:
    // expect is called in the order findInstallations should report. That order is the WINEPREFIX
    // folder, ~/.wine, then Steam libraries in libraryfolders.vdf order, Steam Flatpak, Lutris,
    // Heroic, Bottles, Bottles Flatpak, PlayOnLinux and CrossOver. Paths under the home are shown
    // with ~, others in full.
    void SetUp() override {
        const fs::path home = fake.home();
        const fs::path steam = home / ".local/share/Steam";
        const fs::path otherDisk = fake.root() / "disk2" / "SteamLibrary";
        const fs::path flatpakSteam = home / ".var/app/com.valvesoftware.Steam/.local/share/Steam";
        expect(fake.makePrefix(customPrefix()), "Wine prefix " + customPrefix().string());
        expect(fake.makePrefix(home / ".wine"), "Wine prefix ~/.wine");

        // The usual links to the Steam folder, and its list of libraries naming itself and a
        // second disk.
        fake.link(steam, home / ".steam/steam");
        fake.link(steam, home / ".steam/root");
        fake.write(steam / "steamapps/libraryfolders.vdf",
                   libraryFolders({steam.string(), otherDisk.string()}));
        // The Steam folder is reached directly, through both links and through its own
        // libraryfolders entry, yet each of its prefixes is expected once.
        expect(fake.makePrefix(steam / "steamapps/compatdata/1234/pfx"), "Steam (Proton, app 1234)");
        expect(fake.makePrefix(steam / "steamapps/compatdata/228980/pfx"), "Steam (Proton, app 228980)");
        expect(fake.makePrefix(otherDisk / "steamapps/compatdata/5678/pfx"), "Steam (Proton, app 5678)");
        // The Flatpak Steam folder has no libraryfolders.vdf, and its own compatdata is still
        // searched.
        expect(fake.makePrefix(flatpakSteam / "steamapps/compatdata/4321/pfx"),
               "Steam Flatpak (Proton, app 4321)");

        const fs::path lutrisElsewhere = fake.root() / "lutris-disk" / "thornreach";
        fake.write(home / ".config/lutris/games/thornreach-vii-1700000000.yml",
                   lutrisGame(lutrisElsewhere.string()));
        expect(fake.makePrefix(lutrisElsewhere), "Lutris, prefix " + lutrisElsewhere.string());
        fake.write(home / ".local/share/lutris/games/thornreach-copy-1700000001.yml",
                   lutrisGame("~/Games/zz-copy"));
        expect(fake.makePrefix(home / "Games/zz-copy"), "Lutris, prefix ~/Games/zz-copy");
        // No Lutris file names thornreach-vii, yet it is expected. zz-copy sorts after it but
        // comes first, so prefixes named in Lutris files come ahead; and although zz-copy lies
        // under ~/Games too, it is listed only once.
        expect(fake.makePrefix(home / "Games/thornreach-vii"), "Lutris, prefix ~/Games/thornreach-vii");

        // The file writes $HOME while the expected text shows ~, so the finder expands the
        // variable and reports the path in its short form.
        fake.write(home / ".config/heroic/GamesConfig/Thornreach7.json",
                   heroicGame("$HOME/Games/Heroic/Prefixes/default/Thornreach VII"));
        expect(fake.makePrefix(home / "Games/Heroic/Prefixes/default/Thornreach VII"),
               "Heroic, prefix ~/Games/Heroic/Prefixes/default/Thornreach VII");
        // A Proton game: Heroic names the folder whose pfx is the prefix.
        const fs::path heroicProton = fake.root() / "heroic-proton";
        fake.write(home / ".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/Other.json",
                   heroicGame(heroicProton.string()));
        // The expected text names the folder from the file, not the pfx below it that is the
        // prefix.
        expect(fake.makePrefix(heroicProton / "pfx"), "Heroic, prefix " + heroicProton.string());
        // Another is in no Heroic file and is still expected, after the prefixes the files name.
        expect(fake.makePrefix(home / "Games/Heroic/Prefixes/default/Another"),
               "Heroic, prefix ~/Games/Heroic/Prefixes/default/Another");

        expect(fake.makePrefix(home / ".local/share/bottles/bottles/Games"), "Bottles, bottle Games");
        expect(fake.makePrefix(home / ".var/app/com.usebottles.bottles/data/bottles/bottles/RPG"),
               "Bottles Flatpak, bottle RPG");
        expect(fake.makePrefix(home / ".PlayOnLinux/wineprefix/Thornreach"),
               "PlayOnLinux, prefix Thornreach");
        expect(fake.makePrefix(home / ".cxoffice/Thornreach"), "CrossOver, bottle Thornreach");
    }

    // Lies outside the home, so its text keeps the full path. The tests pass it as the WINEPREFIX
    // value.
    fs::path customPrefix() const { return fake.root() / "custom-prefix"; }

    void expect(const std::string &folder, const std::string &foundIn) {
        expected.push_back({folder, foundIn});
    }

    FakeHome fake;
    // Compared whole, so an extra, missing or reordered entry fails.
    std::vector<Found> expected;
};

TEST_F(EveryLauncher, FindsEachPrefixInOrder) {
    EXPECT_EQ(found(findInstallations(fake.home(), customPrefix().c_str())), expected);
}

TEST_F(EveryLauncher, ReadsHomeAndWinePrefixFromTheEnvironment) {
    // A null old value means the variable was unset, so it is removed rather than set to an empty
    // string.
    const auto restore = [](const char *name, const char *old) {
        old ? setenv(name, old, 1) : unsetenv(name);
    };
    // Copied into std::string because a later setenv may overwrite the storage that getenv
    // returned.
    const std::optional<std::string> oldHome =
        std::getenv("HOME") ? std::getenv("HOME") : std::optional<std::string>();
    const std::optional<std::string> oldPrefix =
        std::getenv("WINEPREFIX") ? std::getenv("WINEPREFIX") : std::optional<std::string>();
    setenv("HOME", fake.home().c_str(), 1);
    setenv("WINEPREFIX", customPrefix().c_str(), 1);
    const std::vector<Installation> installations = findInstallations();
    // Both are restored before the comparison, so the shared process environment is back for later
    // tests whatever the result.
    restore("HOME", oldHome ? oldHome->c_str() : nullptr);
    restore("WINEPREFIX", oldPrefix ? oldPrefix->c_str() : nullptr);
    EXPECT_EQ(found(installations), expected);
}

TEST_F(EveryLauncher, ChangesNothing) {
    const auto before = snapshot(fake.root());
    findInstallations(fake.home(), customPrefix().c_str());
    EXPECT_EQ(snapshot(fake.root()), before);
}

TEST(WinePrefixes, WinePrefixMustBeAbsoluteAndHomeMayBeMissing) {
    FakeHome fake;
    fake.makePrefix(fake.home() / ".wine");
    fake.makePrefix(fake.root() / "custom");
    // A relative WINEPREFIX is ignored, and so is an empty one, leaving only ~/.wine.
    EXPECT_EQ(findWinePrefixes(fake.home(), "custom").size(), 1u);
    EXPECT_EQ(findWinePrefixes(fake.home(), "").size(), 1u);
    // With no home, only the absolute WINEPREFIX is searched. Its path comes back canonical while
    // the text keeps the path as given.
    EXPECT_EQ(findWinePrefixes(fs::path(), (fake.root() / "custom").c_str()),
              (std::vector<WinePrefix>{
                  {fs::canonical(fake.root() / "custom"),
                   ROSMER_SENTENCE("FoundIn", "Wine prefix %1").arg((fake.root() / "custom").string())}}));
    // A relative home gives nothing, not even a .wine below it.
    EXPECT_TRUE(findWinePrefixes("relative/home", nullptr).empty());
}

TEST(WinePrefixes, SkipsWhatCannotBeRead) {
    FakeHome fake;
    const fs::path home = fake.home();
    const fs::path steam = home / ".local/share/Steam";
    // Malformed launcher files: the Steam folder's own library still counts, nothing else does.
    fake.write(steam / "steamapps/libraryfolders.vdf",
               libraryFolders({(fake.root() / "disk2").string()}).substr(0, 40));
    // The vdf is cut after 40 bytes, so disk2 is never read and its app 20 stays unfound. App 10
    // in the Steam folder's own library is the single installation expected.
    const std::string steamGame = fake.makePrefix(steam / "steamapps/compatdata/10/pfx");
    fake.makePrefix(fake.root() / "disk2/steamapps/compatdata/20/pfx");
    // The quote is never closed, so the whole Lutris file is refused and /lutris is not found.
    fake.write(home / ".config/lutris/games/bad.yml",
               "game:\n  prefix: \"" + (fake.root() / "lutris").string() + "\n");
    fake.makePrefix(fake.root() / "lutris");
    // A relative name means nothing, not even under the home folder.
    fake.write(home / ".config/lutris/games/relative.yml", lutrisGame("relative-prefix"));
    fake.makePrefix(home / "relative-prefix");
    // The Heroic file stops before its closing braces.
    fake.write(home / ".config/heroic/GamesConfig/bad.json",
               "{\"a\": {\"winePrefix\": \"" + (fake.root() / "heroic").string() + "\"");
    fake.makePrefix(fake.root() / "heroic");
    // A prefix without the game, one whose registry is no registry, a folder without one.
    fake.makePrefix(home / ".local/share/bottles/bottles/Empty", false);
    fake.makePrefix(home / ".local/share/bottles/bottles/Spoilt");
    fake.write(home / ".local/share/bottles/bottles/Spoilt/system.reg", "WINE REGISTRY Version 1\n");
    // A registry as a crash can leave it: NULs where nothing was written.
    fake.makePrefix(home / ".local/share/bottles/bottles/Crashed");
    // 1 << 20 NUL bytes, with no registry header at all.
    fake.write(home / ".local/share/bottles/bottles/Crashed/system.reg", std::string(1 << 20, '\0'));
    // Named pipes where files are expected: opening one would wait for a writer.
    for (const fs::path &pipe :
         {home / ".local/share/bottles/bottles/Pipe/system.reg", home / ".config/lutris/games/pipe.yml",
          home / ".config/heroic/GamesConfig/pipe.json",
          home / ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/libraryfolders.vdf"}) {
        fs::create_directories(pipe.parent_path());
        // ASSERT stops the test if mkfifo fails, since the later checks would then no longer
        // involve pipes.
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << pipe;
    }
    // NoRegistry has drive_c but no system.reg.
    fs::create_directories(home / ".local/share/bottles/bottles/NoRegistry/drive_c");
    // Files where folders are expected, and folders where files are.
    fake.write(home / ".PlayOnLinux/wineprefix", "not a folder");
    fake.write(home / ".cxoffice/file", "not a prefix");
    fs::create_directories(home / ".config/heroic/GamesConfig/folder.json");

    EXPECT_EQ(found(findInstallations(home, nullptr)),
              (std::vector<Found>{{steamGame, "Steam (Proton, app 10)"}}));
    const std::vector<WinePrefix> prefixes = findWinePrefixes(home, nullptr);
    // The four are the Steam prefix and three bottles. Crashed, Empty and Spoilt count as prefixes
    // though none yields the game, while Pipe, NoRegistry and the folders named by the bad or
    // relative launcher files do not. Created as Empty, Spoilt, Crashed, the bottles come back in
    // name order.
    ASSERT_EQ(prefixes.size(), 4u);
    EXPECT_EQ(prefixes[1].foundIn.text(), "Bottles, bottle Crashed");
    EXPECT_EQ(prefixes[2].foundIn.text(), "Bottles, bottle Empty");
    EXPECT_EQ(prefixes[3].foundIn.text(), "Bottles, bottle Spoilt");
}

TEST(WinePrefixes, LauncherFilesOverOneMebibyteAreSkipped) {
    for (const std::uintmax_t size : {std::uintmax_t{1} << 20, (std::uintmax_t{1} << 20) + 1}) {
        FakeHome fake;
        const fs::path steam = fake.home() / ".local/share/Steam";
        std::string vdf = libraryFolders({(fake.root() / "disk2").string()});
        // Pads with newlines to exactly size bytes. At 1 << 20 the file is still read; one byte
        // more and it is skipped whole, so disk2's prefix is found only in the first round.
        vdf += std::string(size - vdf.size(), '\n');
        fake.write(steam / "steamapps/libraryfolders.vdf", vdf);
        fake.makePrefix(fake.root() / "disk2/steamapps/compatdata/20/pfx");
        EXPECT_EQ(findWinePrefixes(fake.home(), nullptr).size(), size == (1u << 20) ? 1u : 0u) << size;
    }
}

TEST(WinePrefixes, SameFolderFoundTwiceCountsOnce) {
    FakeHome fake;
    const fs::path home = fake.home();
    const std::string folder = fake.makePrefix(home / ".local/share/bottles/bottles/Games");
    // A second prefix whose drive c: is the first one's.
    fake.makePrefix(home / ".cxoffice/Games");
    // c: is replaced by a link into the Bottles prefix's drive_c, so both prefixes share one game
    // folder.
    fs::remove(home / ".cxoffice/Games/dosdevices/c:");
    fs::create_directory_symlink(home / ".local/share/bottles/bottles/Games/drive_c",
                                 home / ".cxoffice/Games/dosdevices/c:");
    // The same prefix under three names.
    fake.link(home / ".local/share/bottles/bottles/Games", home / ".PlayOnLinux/wineprefix/Games");
    fake.write(home / ".config/lutris/games/games.yml", lutrisGame("~/.PlayOnLinux/wineprefix/Games/"));

    // The Bottles Games folder counts once, although the PlayOnLinux link and the Lutris path with
    // its trailing slash also reach it, and CrossOver counts separately: two prefixes. They share
    // a drive c:, so there is one installation. It is described by Lutris, which is searched
    // before Bottles, with the path exactly as the file wrote it.
    EXPECT_EQ(findWinePrefixes(home, nullptr).size(), 2u);
    EXPECT_EQ(found(findInstallations(home, nullptr)),
              (std::vector<Found>{{folder, "Lutris, prefix ~/.PlayOnLinux/wineprefix/Games/"}}));
}

TEST(WinePrefixes, LinkLoopsEnd) {
    FakeHome fake;
    const fs::path home = fake.home();
    const std::string folder = fake.makePrefix(home / "Games/thornreach");
    // Games/up leads back to Games, self to itself, .steam/steam to .steam, compatdata/1/pfx to
    // compatdata, and again to the PlayOnLinux folder itself. The library list and the Lutris file
    // both point through these loops.
    fake.link(home / "Games", home / "Games/up");
    fake.link(home / "Games/self", home / "Games/self");
    fake.link(home / ".steam", home / ".steam/steam");
    fake.link(home / ".local/share/Steam/steamapps/compatdata",
              home / ".local/share/Steam/steamapps/compatdata/1/pfx");
    fake.write(home / ".local/share/Steam/steamapps/libraryfolders.vdf",
               libraryFolders({(home / "Games/self/lib").string(), (home / ".local/share/Steam").string()}));
    fake.link(home / ".PlayOnLinux/wineprefix", home / ".PlayOnLinux/wineprefix/again");
    fake.write(home / ".config/lutris/games/loop.yml", lutrisGame("~/Games/self"));

    // Only the prefix under ~/Games is expected, and only once. The call returning at all shows
    // that every loop ends.
    EXPECT_EQ(found(findInstallations(home, nullptr)),
              (std::vector<Found>{{folder, "Lutris, prefix ~/Games/thornreach"}}));
}

} // namespace
