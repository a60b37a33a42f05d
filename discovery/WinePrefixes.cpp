/*
 * Collects Wine prefixes under a home folder. It probes the folders used by Wine, Steam, Lutris,
 * Heroic, Bottles, PlayOnLinux and CrossOver, along with paths read from their settings files. One
 * PrefixSearch object holds sets of canonical paths already seen, so across all launchers each
 * prefix, Steam root, Steam library and listed folder is handled once. Every candidate goes
 * through addPrefix, which keeps it only when its canonical path holds a regular system.reg.
 * Results keep the order in which run probes the launchers. Filesystem errors are read from error
 * codes and simply make a candidate count as absent.
 */
#include "WinePrefixes.h"

#include "HeroicGameConfig.h"
#include "LauncherFileLimits.h"
#include "LutrisGameConfig.h"
#include "PathText.h"
#include "SmallFile.h"
#include "SteamLibraryFolders.h"
#include "Utf8.h"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const Sentence kWinePrefix = ROSMER_SENTENCE("FoundIn", "Wine prefix %1");
const Sentence kLutrisPrefix = ROSMER_SENTENCE("FoundIn", "Lutris, prefix %1");

// One search over a home folder.
class PrefixSearch {
public:
    explicit PrefixSearch(const fs::path &home)
        : m_home(home) {}

    std::vector<WinePrefix> run(const char *winePrefix) {
        // $WINEPREFIX is used only when it is set, non-empty and absolute, and it is tried before
        // anything else, so its label wins over any later one for the same folder.
        if (winePrefix && *winePrefix && fs::path(winePrefix).is_absolute()) // Wine refuses others
            addPrefix(winePrefix, kWinePrefix.arg(shown(winePrefix)));
        // Every later probe is built under the home folder, so a relative home ends the search
        // after $WINEPREFIX.
        if (!m_home.is_absolute())
            return std::move(m_found);
        addPrefix(m_home / ".wine", kWinePrefix.arg(std::string("~/.wine")));
        // When these roots lead to the same folder, addSteam's canonical check skips the repeats.
        for (const char *root : {".local/share/Steam", ".steam/steam", ".steam/root"})
            addSteam(m_home / root, "Steam");
        addSteam(m_home / ".var/app/com.valvesoftware.Steam/.local/share/Steam", "Steam Flatpak");
        addLutris();
        addHeroic();
        addEach(".local/share/bottles/bottles", ROSMER_SENTENCE("FoundIn", "Bottles, bottle %1"));
        addEach(".var/app/com.usebottles.bottles/data/bottles/bottles",
                ROSMER_SENTENCE("FoundIn", "Bottles Flatpak, bottle %1"));
        addEach(".PlayOnLinux/wineprefix", ROSMER_SENTENCE("FoundIn", "PlayOnLinux, prefix %1"));
        addEach(".cxoffice", ROSMER_SENTENCE("FoundIn", "CrossOver, bottle %1"));
        // The visited sets stay filled after the list is moved out, so one object serves one run.
        return std::move(m_found);
    }

private:
    // Adds the folder when it is a prefix not visited before.
    void addPrefix(const fs::path &folder, Sentence foundIn) {
        std::error_code error;
        // Canonicalizing first makes two spellings of a folder, or a link to it, count as one. A
        // missing folder fails here and is skipped.
        fs::path canonical = fs::canonical(folder, error);
        if (error || m_prefixes.count(canonical) || !holdsRegistry(canonical))
            return;
        m_prefixes.insert(canonical);
        m_found.push_back({std::move(canonical), std::move(foundIn)});
    }

    // Each subfolder of a launcher's folder of prefixes, known by its name.
    void addEach(const char *prefixes, const Sentence &foundIn) {
        // Each subfolder is labelled with its own name; bottles/Games gives "Bottles, bottle
        // Games".
        for (const fs::path &folder : subfolders(m_home / prefixes))
            addPrefix(folder, foundIn.arg(utf8FromPath(folder.filename())));
    }

    void addLutris() {
        for (const char *games : {".config/lutris/games", ".local/share/lutris/games"}) {
            for (const fs::path &file : filesIn(m_home / games, ".yml")) {
                const auto text = SmallFile::read(file, kLauncherFileSizeLimit);
                // Each step yields nullopt on failure: an unreadable or oversized file, no prefix
                // named, or a written path that is relative.
                const auto written = text ? lutrisWinePrefix(text->text()) : std::nullopt;
                if (const auto folder = written ? expanded(*written) : std::nullopt)
                    addPrefix(*folder, kLutrisPrefix.arg(shown(*folder)));
            }
        }
        // Every subfolder of ~/Games is offered as a prefix; addPrefix keeps only those holding
        // system.reg.
        for (const fs::path &folder : subfolders(m_home / "Games"))
            addPrefix(folder, kLutrisPrefix.arg(shown(folder)));
    }

    void addHeroic() {
        for (const char *configs : {".config/heroic/GamesConfig",
                                    ".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig"}) {
            for (const fs::path &file : filesIn(m_home / configs, ".json")) {
                const auto text = SmallFile::read(file, kLauncherFileSizeLimit);
                for (const std::string &written :
                     text ? heroicWinePrefixes(text->text()) : std::vector<std::string>())
                    if (const auto folder = expanded(written))
                        addHeroicPrefix(*folder);
            }
        }
        // Two levels down: each subfolder of Prefixes, then each subfolder of that one, is tried
        // as a prefix.
        for (const fs::path &wine : subfolders(m_home / "Games/Heroic/Prefixes"))
            for (const fs::path &folder : subfolders(wine))
                addHeroicPrefix(folder);
    }

    // Heroic runs a Proton game in the pfx subfolder of the prefix it names.
    void addHeroicPrefix(const fs::path &folder) {
        // A folder that holds system.reg itself is taken as it is; otherwise its pfx subfolder is
        // tried. The label always shows the folder that was named, never pfx.
        addPrefix(holdsRegistry(folder) ? folder : folder / "pfx",
                  ROSMER_SENTENCE("FoundIn", "Heroic, prefix %1").arg(shown(folder)));
    }

    // A Steam folder: its own library, then the others it lists, each with its Proton prefixes.
    void addSteam(const fs::path &root, std::string_view launcher) {
        if (!firstVisit(root, m_steamRoots))
            return;
        // The root is the first library, so its compatdata is searched even without
        // libraryfolders.vdf. When the file lists the root again, firstVisit on m_steamLibraries
        // skips it.
        std::vector<fs::path> libraries{root};
        if (const auto text =
                SmallFile::read(root / "steamapps" / "libraryfolders.vdf", kLauncherFileSizeLimit)) {
            for (const std::string &written : steamLibraryFolders(text->text()))
                if (auto library = expanded(written))
                    libraries.push_back(std::move(*library));
        }
        for (const fs::path &library : libraries) {
            if (!firstVisit(library, m_steamLibraries))
                continue;
            // compatdata/1234 whose pfx holds system.reg gives "Steam (Proton, app 1234)".
            for (const fs::path &game : subfolders(library / "steamapps" / "compatdata"))
                addPrefix(game / "pfx", ROSMER_SENTENCE("FoundIn", "%1 (Proton, app %2)")
                                            .arg(std::string(launcher))
                                            .arg(utf8FromPath(game.filename())));
        }
    }

    static bool holdsRegistry(const fs::path &folder) {
        std::error_code error;
        return fs::is_regular_file(folder / "system.reg", error);
    }

    // False when the folder cannot be canonicalized (missing, or a broken link) or is already in
    // `visited`; on a first visit it is recorded.
    static bool firstVisit(const fs::path &folder, std::set<fs::path> &visited) {
        std::error_code error;
        const fs::path canonical = fs::canonical(folder, error);
        return !error && visited.insert(canonical).second;
    }

    // The entries of a folder visited for the first time, by name, that pass `keep`.
    template <typename Keep> std::vector<fs::path> entries(const fs::path &folder, Keep keep) {
        std::vector<fs::path> found;
        // Listing each folder once also stops a link loop from listing one folder again and again.
        if (!firstVisit(folder, m_listedFolders))
            return found;
        std::error_code error;
        // A read error ends the listing early and keeps what was found so far. Sorting makes the
        // order independent of the directory's own order.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (keep(*it))
                found.push_back(it->path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    std::vector<fs::path> subfolders(const fs::path &folder) {
        return entries(folder, [](const fs::directory_entry &entry) {
            std::error_code error;
            return entry.is_directory(error);
        });
    }

    std::vector<fs::path> filesIn(const fs::path &folder, std::string_view extension) {
        return entries(folder, [extension](const fs::directory_entry &entry) {
            std::error_code error;
            // The extension must match exactly, so a file ending in .YML is passed over.
            return entry.path().extension() == extension && entry.is_regular_file(error);
        });
    }

    // A path from a launcher's file, with a leading ~ or $HOME expanded; none for a relative one.
    std::optional<fs::path> expanded(std::string_view written) const {
        // "~/Games/x" gives home/Games/x. "~user/x" and "$HOMEx" match no form, because the
        // character after the form must be '/'. They then fail the absolute test below as relative
        // paths.
        for (const std::string_view home : {"~", "$HOME", "${HOME}"}) {
            if (written == home)
                return m_home;
            if (written.starts_with(home) && written.substr(home.size()).starts_with('/'))
                return m_home / pathFromUtf8(written.substr(home.size() + 1));
        }
        fs::path path = pathFromUtf8(written);
        if (!path.is_absolute())
            return std::nullopt;
        return path;
    }

    // A path as the player knows it: under the home folder, from "~".
    std::string shown(const fs::path &path) const {
        // lexically_relative works on the text alone. home/Games/x shows as ~/Games/x, and home
        // itself shows as ~. A path outside home starts with "..", or comes out empty under
        // another root, and is shown whole.
        const fs::path relative = path.lexically_relative(m_home);
        if (!relative.empty() && *relative.begin() != "..")
            return relative == "." ? "~" : "~/" + utf8FromPath(relative);
        return utf8FromPath(path);
    }

    fs::path m_home;
    std::set<fs::path> m_prefixes; // all of these hold canonical paths
    // Roots and libraries are kept apart, so a root is still searched as a library after it has
    // been recorded as a root.
    std::set<fs::path> m_steamRoots;
    std::set<fs::path> m_steamLibraries;
    // All listings share this set, so a folder that one launcher lists yields no entries when
    // another reaches it.
    std::set<fs::path> m_listedFolders;
    std::vector<WinePrefix> m_found;
};

} // namespace

std::vector<WinePrefix> findWinePrefixes(const fs::path &home, const char *winePrefix) {
    // A fresh search on each call means no visited set carries over between calls.
    return PrefixSearch(home).run(winePrefix);
}
