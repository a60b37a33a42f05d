/*
 * Tests findGameFolderInPrefix and unixPathInPrefix against throwaway Wine prefixes built on disk,
 * and is compiled only off Windows. Each test makes a TempPrefix, creates folders under drive_c
 * with makeFolder, writes system.reg with writeRegistry or writeRawRegistry, then compares the
 * answer with the string makeFolder gave. The parameterised suites cover which registry key and
 * value forms count, and how Windows paths map onto the prefix. The remaining tests cover the
 * length limit of the value, damaged or missing registry files, and the size limit of the file.
 */
#include "GameFolderLookup.h"
#include "WinePrefixLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32

// The doubled backslashes are key separators as escaped in a .reg section header; kWowKey is the
// same key under Wow6432Node.
constexpr char kPlainKey[] = "Software\\\\Brasswell\\\\Thornreach VII\\\\1.0";
constexpr char kWowKey[] = "Software\\\\Wow6432Node\\\\Brasswell\\\\Thornreach VII\\\\1.0";

// As the registry file holds it: backslashes and quotes escaped.
std::string escaped(std::string_view text) {
    std::string out;
    // Example: C:\Games becomes C:\\Games, and a quote becomes \".
    for (const char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

std::string section(std::string_view key, std::string_view valueLines) {
    // valueLines go in unchanged, so callers pass text already escaped as the file holds it.
    return "[" + std::string(key) + "] 1700000000\n#time=1da0b1c2d3e4f50\n" + std::string(valueLines) + "\n";
}

std::string appPathLine(std::string_view windowsPath) {
    // Example: C:\Games\Plain gives "AppPath"="C:\\Games\\Plain" followed by a newline.
    return "\"AppPath\"=\"" + escaped(windowsPath) + "\"\n";
}

// A Wine prefix in a temporary folder: drive_c, and dosdevices with c: linked to it as Wine links it.
class TempPrefix {
public:
    TempPrefix() {
        // mkdtemp rewrites the XXXXXX in place, so it needs the writable buffer of pattern; on
        // failure the constructor throws.
        std::string pattern = (fs::temp_directory_path() / "gamefolder-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_root = pattern;
        // The prefix sits one level below the temporary root, so outside() has room for other
        // drives' targets and the destructor removes both.
        layOutWinePrefix(m_root / "prefix");
    }
    ~TempPrefix() { fs::remove_all(m_root); }
    // Copies are deleted because each copy's destructor would remove_all the same folder.
    TempPrefix(const TempPrefix &) = delete;
    TempPrefix &operator=(const TempPrefix &) = delete;

    fs::path path() const { return m_root / "prefix"; }
    // A folder outside the prefix, for other drives.
    fs::path outside() const { return m_root; }

    void writeRegistry(std::string_view arch, std::string_view sections) const {
        writeRawRegistry("WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=" +
                         std::string(arch) + "\n\n" + std::string(sections));
    }
    void writeRawRegistry(std::string_view text) const {
        // Binary mode writes the text byte for byte, embedded NULs and bare newlines included;
        // each call replaces the file.
        std::ofstream(path() / "system.reg", std::ios::binary) << text;
    }

    // Creates drive_c/relative and gives the path the lookup should answer for it.
    std::string makeFolder(const fs::path &relative) const { return makeDriveCFolder(path(), relative); }

private:
    fs::path m_root;
};

// name becomes the test's name through the lambda at the end of INSTANTIATE_TEST_SUITE_P.
struct ViewCase {
    const char *name;
    const char *arch;
    std::string sections;
    const char *expectedFolder; // under drive_c; "" for none
};

class RegistryView : public testing::TestWithParam<ViewCase> {};

// Both Games folders exist in every case, so the answer shows which key's value was taken, not
// which folder happens to exist.
TEST_P(RegistryView, AnswersAsWineDoesForA32BitProgram) {
    TempPrefix prefix;
    prefix.makeFolder("Games/Wow");
    prefix.makeFolder("Games/Plain");
    prefix.writeRegistry(GetParam().arch, GetParam().sections);
    const std::string expected =
        *GetParam().expectedFolder ? prefix.makeFolder(GetParam().expectedFolder) : "";
    EXPECT_EQ(findGameFolderInPrefix(prefix.path()), expected);
}

const std::string kWowSection = section(kWowKey, appPathLine("C:\\Games\\Wow"));
const std::string kPlainSection = section(kPlainKey, appPathLine("C:\\Games\\Plain"));

// These cases expect that a win32 prefix reads only the plain key. A win64 prefix reads
// Wow6432Node first, and falls back to the plain key only when that key is absent, not when its
// value is. Key and value names match in any case, and only str, str(2) and hex(2) values count,
// not dword or str(7). Escapes of the \x form come back as UTF-8, a trailing backslash is dropped,
// and a later section for the same key wins.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, RegistryView,
    testing::Values(
        ViewCase{"Win32PlainKey", "win32", kPlainSection, "Games/Plain"},
        ViewCase{"Win32IgnoresWow6432Node", "win32", kWowSection, ""},
        ViewCase{"Win32PrefersPlainKey", "win32", kWowSection + kPlainSection, "Games/Plain"},
        ViewCase{"Win64Wow6432NodeFirst", "win64", kPlainSection + kWowSection, "Games/Wow"},
        ViewCase{"Win64FallsBackToPlainKey", "win64", kPlainSection, "Games/Plain"},
        ViewCase{"Win64KeyCaseIgnored", "win64",
                 section("SOFTWARE\\\\wow6432node\\\\BRASSWELL\\\\thornreach vii\\\\1.0",
                         "\"apppath\"=\"C:\\\\Games\\\\Wow\""),
                 "Games/Wow"},
        // The 32-bit key exists, so it is the one read, as the game would.
        ViewCase{"Win64KeyWithoutValue", "win64", section(kWowKey, "\"Other\"=\"x\"") + kPlainSection, ""},
        ViewCase{"ValueMissing", "win32", section(kPlainKey, "\"Path\"=\"C:\\\\Games\\\\Plain\""), ""},
        ViewCase{"KeyMissing", "win32",
                 section("Software\\\\Brasswell\\\\Thornreach VII\\\\1.1", appPathLine("C:\\Games\\Plain")),
                 ""},
        ViewCase{"NotAString", "win32", section(kPlainKey, "\"AppPath\"=dword:00000001"), ""},
        ViewCase{"MultiString", "win32", section(kPlainKey, "\"AppPath\"=str(7):\"C:\\\\Games\\\\Plain\\0\""),
                 ""},
        ViewCase{"ExpandString", "win32", section(kPlainKey, "\"AppPath\"=str(2):\"C:\\\\Games\\\\Plain\""),
                 "Games/Plain"},
        ViewCase{"Utf16SpanningLines", "win64",
                 section(kWowKey, "\"AppPath\"=hex(2):43,00,3a,00,5c,00,47,00,61,00,6d,00,65,00,\\\n"
                                  "  73,00,5c,00,57,00,6f,00,77,00,00,00"),
                 "Games/Wow"},
        ViewCase{"TrailingBackslashAndEscapedAccent", "win32",
                 section(kPlainKey, "\"AppPath\"=\"C:\\\\Spiele\\\\Caf\\x00e9 \\xd83c\\xdfb2\\\\\""),
                 "Spiele/Caf\xC3\xA9 \xF0\x9F\x8E\xB2"},
        ViewCase{"LaterSectionWins", "win32",
                 kPlainSection + section(kPlainKey, appPathLine("C:\\Games\\Wow")), "Games/Wow"}),
    [](const testing::TestParamInfo<ViewCase> &param) { return param.param.name; });

struct PathCase {
    const char *windowsPath;
    const char *expected; // under drive_c, nullptr when the path names nothing
};

class PathMapping : public testing::TestWithParam<PathCase> {};

// The folder name holds a precomposed é, so the cases test case-folding beyond ASCII (É to é).
TEST_P(PathMapping, FollowsDriveLinksAndIgnoresCase) {
    TempPrefix prefix;
    prefix.makeFolder("Spiele/Caf\xC3\xA9 Thornreach");
    const auto mapped = unixPathInPrefix(prefix.path(), GetParam().windowsPath);
    if (GetParam().expected)
        EXPECT_EQ(mapped, fs::path(prefix.makeFolder(GetParam().expected)));
    else
        EXPECT_EQ(mapped, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathMapping,
    testing::Values(PathCase{"C:\\Spiele\\Caf\xC3\xA9 Thornreach", "Spiele/Caf\xC3\xA9 Thornreach"},
                    PathCase{"C:\\Spiele\\Caf\xC3\xA9 Thornreach\\", "Spiele/Caf\xC3\xA9 Thornreach"},
                    PathCase{"c:\\SPIELE\\CAF\xC3\x89 thornreach", "Spiele/Caf\xC3\xA9 Thornreach"},
                    PathCase{"C:/Spiele//Caf\xC3\xA9 Thornreach", "Spiele/Caf\xC3\xA9 Thornreach"},
                    PathCase{"C:\\Spiele\\.\\..\\Spiele\\Caf\xC3\xA9 Thornreach",
                             "Spiele/Caf\xC3\xA9 Thornreach"},
                    PathCase{"C:\\..\\Spiele", "Spiele"}, PathCase{"C:\\", ""}, PathCase{"C:", ""},
                    PathCase{"C:\\Spiele\\Cafe Thornreach", nullptr},
                    PathCase{"C:\\Spiele\\Missing\\", nullptr}, PathCase{"D:\\Spiele", nullptr},
                    PathCase{"\\\\server\\share\\Spiele", nullptr},
                    PathCase{"Spiele\\Caf\xC3\xA9 Thornreach", nullptr}, PathCase{"1:\\Spiele", nullptr},
                    PathCase{"", nullptr}));

// d: links to an absolute path; e: is relative to dosdevices, so ../../disk climbs out of
// dosdevices and the prefix to reach the same disk folder.
TEST(PathMapping, OtherDrivesMayLinkAnywhere) {
    TempPrefix prefix;
    fs::create_directories(prefix.outside() / "disk" / "Games");
    fs::create_directory_symlink(prefix.outside() / "disk", prefix.path() / "dosdevices" / "d:");
    fs::create_directory_symlink("../../disk", prefix.path() / "dosdevices" / "e:");
    // canonical is used because the lookup is expected to answer with the fully resolved path.
    const fs::path games = fs::canonical(prefix.outside() / "disk" / "Games");
    EXPECT_EQ(unixPathInPrefix(prefix.path(), "D:\\games"), games);
    EXPECT_EQ(unixPathInPrefix(prefix.path(), "e:\\GAMES\\"), games);
}

// A Windows path of exactly `length` characters, each component of `fill` characters.
std::pair<std::string, fs::path> longPath(std::size_t length, std::string_view fill) {
    // Example, length 45 with fill "a": "C:\" counts 3, the first component of 40 brings it to 43,
    // the separator to 44, and one more "a" to 45. Length counts characters, so a two-byte fill
    // still adds one per step.
    std::string windows = "C:\\";
    fs::path relative;
    std::size_t characters = windows.size();
    while (characters < length) {
        if (!relative.empty()) {
            windows += '\\';
            ++characters;
        }
        std::string component;
        for (std::size_t i = 0; i < 40 && characters < length; ++i, ++characters)
            component += fill;
        windows += component;
        // When a separator alone reaches the length, the component is empty: the Windows path ends
        // in a backslash and relative stays as it was.
        if (!component.empty())
            relative /= component;
    }
    return {windows, relative};
}

// The whole value, "C:\" and separators included, must stay under 200 characters. 199 é's (398
// UTF-8 bytes) still fit, so the limit is not counted in UTF-8 bytes.
TEST(GameFolderLookup, ValueMustFitTheGamesBuffer) {
    const struct {
        std::size_t length;
        const char *fill;
        bool found;
    } cases[] = {
        {199, "a", true},         {200, "a", false},
        {250, "a", false},        {199, "\xC3\xA9", true}, // one byte in the game's code page, two in UTF-8
        {200, "\xC3\xA9", false}, {199, "\xE2\x98\x83", true}, // not in the code page at all
    };
    for (const auto &c : cases) {
        TempPrefix prefix;
        // A fresh prefix per case keeps folders from one length out of the next.
        const auto [windows, relative] = longPath(c.length, c.fill);
        const std::string folder = prefix.makeFolder(relative);
        prefix.writeRegistry("win32", section(kPlainKey, appPathLine(windows)));
        EXPECT_EQ(findGameFolderInPrefix(prefix.path()), c.found ? folder : "")
            << c.length << " of " << c.fill;
    }
}

// "C:\Games" is 8 characters, the NUL 1, the padding 190: 199 fits, while two more x's make 201
// and the folder is no longer found.
TEST(GameFolderLookup, EmbeddedNulEndsTheFolderButCountsTowardsTheBuffer) {
    TempPrefix prefix;
    const std::string folder = prefix.makeFolder("Games");
    const std::string padding(190, 'x');
    prefix.writeRegistry("win32", section(kPlainKey, "\"AppPath\"=\"C:\\\\Games\\0" + padding + "\""));
    EXPECT_EQ(findGameFolderInPrefix(prefix.path()), folder);
    // The second write replaces system.reg.
    prefix.writeRegistry("win32", section(kPlainKey, "\"AppPath\"=\"C:\\\\Games\\0" + padding + "xx\""));
    EXPECT_EQ(findGameFolderInPrefix(prefix.path()), "");
}

// good omits the comment line after the header, so the header line and an #arch line are all a
// valid file needs here.
TEST(GameFolderLookup, BrokenPrefixesGiveNoFolder) {
    const std::string good =
        "WINE REGISTRY Version 2\n#arch=win32\n\n" + section(kPlainKey, appPathLine("C:\\Games"));
    const struct {
        const char *name;
        std::optional<std::string> registry; // none: no system.reg
    } cases[] = {
        {"no registry file", std::nullopt},
        {"empty file", ""},
        {"header only", "WINE REGISTRY Version 2\n"},
        {"garbage", std::string("\x00\xFF[\"\\\n\\x", 8) + "]]][[\"AppPath\"=\"C:\\\\Games\"\n"},
        {"no header", good.substr(good.find('\n') + 1)},
        {"cut mid-string", good.substr(0, good.size() - 4)},
        {"cut mid-section name", good.substr(0, good.find("VII"))},
    };
    // Each damaged form must give an empty answer; garbage keeps its leading NUL through the
    // length-8 string constructor.
    for (const auto &c : cases) {
        TempPrefix prefix;
        prefix.makeFolder("Games");
        if (c.registry)
            prefix.writeRawRegistry(*c.registry);
        EXPECT_EQ(findGameFolderInPrefix(prefix.path()), "") << c.name;
    }
    TempPrefix prefix;
    prefix.makeFolder("Games");
    prefix.writeRawRegistry(good);
    // The intact file gives a folder, which shows the failures above come from the damage and not
    // from the setup.
    EXPECT_NE(findGameFolderInPrefix(prefix.path()), "");
    EXPECT_EQ(findGameFolderInPrefix(prefix.path() / "missing"), "");
    fs::remove(prefix.path() / "system.reg");
    // A folder named system.reg must be treated like an unreadable file.
    fs::create_directory(prefix.path() / "system.reg");
    EXPECT_EQ(findGameFolderInPrefix(prefix.path()), "");
}

TEST(GameFolderLookup, RegistryOver64MiBIsSkipped) {
    // 64 shifted left by 20 is 67108864 bytes: a file of exactly that size is still read, one byte
    // more is skipped.
    constexpr std::uintmax_t kLimit = std::uintmax_t{64} << 20;
    for (const std::uintmax_t size : {kLimit, kLimit + 1}) {
        TempPrefix prefix;
        const std::string folder = prefix.makeFolder("Games");
        prefix.writeRegistry("win32", section(kPlainKey, appPathLine("C:\\Games")));
        fs::resize_file(prefix.path() / "system.reg", size); // zeros after the last line
        EXPECT_EQ(findGameFolderInPrefix(prefix.path()), size == kLimit ? folder : "") << size;
    }
}

#endif

} // namespace
