// The readers of the launchers' own files, on text as those launchers write it.
#include "HeroicGameConfig.h"
#include "LauncherFileLimits.h"
#include "LutrisGameConfig.h"
#include "SteamLibraryFolders.h"
#include "VdfTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Folders = std::vector<std::string>;

namespace {

// `unit` repeated to fill `size` bytes, more or less.
std::string repeated(std::string_view unit, std::size_t size) {
    std::string text;
    text.reserve(size);
    // Appends only whole units that still fit, so the result is never longer than size. For
    // example, repeated("1, ", 10) gives three units, 9 bytes. The callers below subtract room for
    // their other text from kLauncherFileSizeLimit on that basis.
    while (text.size() + unit.size() <= size)
        text += unit;
    return text;
}

// As Steam writes it since 2021: one numbered entry per library, the Steam folder itself first.
const std::string kLibraryFolders = R"("libraryfolders"
{
	"0"
	{
		"path"		"/home/ann/.local/share/Steam"
		"label"		""
		"contentid"		"4391784392187564321"
		"totalsize"		"0"
		"update_clean_bytes_tally"		"4520873"
		"time_last_update_corruption"		"0"
		"apps"
		{
			"228980"		"395447312"
			"1493710"		"1119470861"
		}
	}
	"1"
	{
		"path"		"/mnt/games/SteamLibrary"
		"label"		"Games disk"
		"contentid"		"2245098756108734513"
		"totalsize"		"1000186310656"
		"apps"
		{
			"2348590"		"2119470861"
		}
	}
}
)";

// Before 2021: the numbered entries are the paths themselves.
const std::string kOlderLibraryFolders = R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1630000000"
	"ContentStatsID"		"-4391784392187564321"
	"1"		"/mnt/games/SteamLibrary"
	"2"		"/media/ann/Steam Games"
}
)";

// A list of one library, then objects nested `levels` deep in all.
std::string nestedLibraryFolders(std::size_t levels) {
    // The "0" entry closes at once. The deepest point is therefore the root object plus levels - 1
    // "x" objects, levels deep in all, and the final run of levels braces closes every one of
    // them. So 64 gives one folder and 65 gives none.
    std::string text = R"("libraryfolders" { "0" { "path" "/srv/a" } )";
    for (std::size_t level = 1; level < levels; ++level)
        text += "\"x\" { ";
    return text + std::string(levels, '}');
}

// name becomes the test's own name through the lambda passed to INSTANTIATE_TEST_SUITE_P, so it
// must stay a valid gtest name: letters, digits and underscores.
struct VdfCase {
    const char *name;
    std::string text;
    Folders expected;
};

// Each VdfCase below becomes one test of steamLibraryFolders.
class SteamLibraryFile : public testing::TestWithParam<VdfCase> {};

TEST_P(SteamLibraryFile, ListsEveryLibraryOfAWellFormedFile) {
    // The whole list is compared, so order counts: libraries must come back in the order the file
    // gives them.
    EXPECT_EQ(steamLibraryFolders(GetParam().text), GetParam().expected);
}

// The root key is libraryfolders in one case and LibraryFolders in another, and both files are
// read. In the older form only numbered keys count, so TimeNextStatsReport and ContentStatsID give
// nothing. A path counts only directly inside a numbered entry of the root: one at the root,
// inside contentstats or inside apps is ignored. An empty path is dropped while the rest is kept.
// Binary passes a length of 6 so the leading NUL stays in the string.
INSTANTIATE_TEST_SUITE_P(
    Files, SteamLibraryFile,
    testing::Values(
        VdfCase{"Current", kLibraryFolders, {"/home/ann/.local/share/Steam", "/mnt/games/SteamLibrary"}},
        VdfCase{"Older", kOlderLibraryFolders, {"/mnt/games/SteamLibrary", "/media/ann/Steam Games"}},
        VdfCase{"CommentsConditionsAndBareWords",
                "// written by hand\nlibraryfolders { 0 { path /srv/steam [$LINUX] // the disk\n"
                "label x } \"1\" { \"path\" \"/srv/b\" [!$WIN32] } }",
                {"/srv/steam", "/srv/b"}},
        VdfCase{"Escapes", R"("libraryfolders" { "0" { "path" "/srv/a \"b\"\\c" } })", {"/srv/a \"b\"\\c"}},
        VdfCase{"CrLfAndNoTrailingNewLine",
                "\"libraryfolders\"\r\n{\r\n\t\"0\"\r\n\t{\r\n\t\t\"path\"\t\"/srv/a\"\r\n\t}\r\n}",
                {"/srv/a"}},
        VdfCase{
            "PathOutsideANumberedEntry",
            R"("libraryfolders" { "path" "/srv/x" "contentstats" { "path" "/srv/y" } "0" { "apps" { "path" "/srv/z" } } })",
            {}},
        VdfCase{"OtherRoot", R"("config" { "0" { "path" "/srv/a" } })", {}},
        VdfCase{"EmptyPath", R"("libraryfolders" { "0" { "path" "" } "1" { "path" "/srv/b" } })", {"/srv/b"}},
        VdfCase{"Empty", "", {}},
        // Malformed: nothing at all is taken from the file.
        VdfCase{"CutShort", kLibraryFolders.substr(0, kLibraryFolders.find("\"1\"")), {}},
        VdfCase{"CutInAString", kLibraryFolders.substr(0, kLibraryFolders.find("SteamLibrary")), {}},
        VdfCase{"CutInACondition", R"("libraryfolders" { "0" { "path" "/srv/a" [$LINUX)", {}},
        VdfCase{"ExtraClose", kLibraryFolders + "}", {}},
        VdfCase{"KeyWithoutValue", R"("libraryfolders" { "0" { "path" } })", {}},
        VdfCase{"BraceAsKey", R"("libraryfolders" { { "path" "/srv/a" } })", {}},
        VdfCase{"DeepNesting",
                [] {
                    // Opens 100000 entries and closes none of them, far beyond the depth of the
                    // two cases below, and the reader still has to return normally with an empty
                    // list.
                    std::string text = "\"libraryfolders\" {";
                    for (int i = 0; i < 100000; ++i)
                        text += "\"0\" {";
                    return text + "\"path\" \"/srv/a\"";
                }(),
                {}},
        // Deeper than any file Steam writes: refused, however far the nesting goes.
        VdfCase{"NestedToTheLimit", nestedLibraryFolders(64), {"/srv/a"}},
        VdfCase{"NestedBeyondTheLimit", nestedLibraryFolders(65), {}},
        VdfCase{"Binary", std::string("\0\x01\x02\"\xff{", 6), {}}),
    [](const testing::TestParamInfo<VdfCase> &param) { return param.param.name; });

// A bare word ends at a brace with no space needed. A condition's text loses its brackets, and a
// // comment runs to the end of its line. The escapes \t and \n become those characters, while \q
// gives just q. Once the text is used up, End repeats on every call.
TEST(VdfTokenizer, TellsStringsBracesAndConditionsApart) {
    VdfTokenizer tokens("\"a b\" bare{}[$X]// note\n\"\\t\\n\\q\"");
    const std::vector<std::pair<VdfTokenizer::Kind, std::string>> expected{
        {VdfTokenizer::Kind::String, "a b"},   {VdfTokenizer::Kind::String, "bare"},
        {VdfTokenizer::Kind::Open, ""},        {VdfTokenizer::Kind::Close, ""},
        {VdfTokenizer::Kind::Condition, "$X"}, {VdfTokenizer::Kind::String, "\t\nq"},
        {VdfTokenizer::Kind::End, ""},         {VdfTokenizer::Kind::End, ""},
    };
    for (const auto &[kind, text] : expected) {
        const VdfTokenizer::Token token = tokens.next();
        EXPECT_EQ(token.kind, kind);
        EXPECT_EQ(token.text, text);
    }
    // An unclosed string gives Error, and Error again on the next call rather than End.
    VdfTokenizer open("\"never closed");
    EXPECT_EQ(open.next().kind, VdfTokenizer::Kind::Error);
    EXPECT_EQ(open.next().kind, VdfTokenizer::Kind::Error);
}

// As Lutris writes games/<slug>-<time>.yml: sorted keys, two-space indents, and PyYAML's way
// with long or non-ASCII values (escaped and folded in double quotes, or folded plain).
const std::string kLutrisGame = R"(game:
  arch: win64
  exe: /home/ann/Games/thornreach-vii/drive_c/Games/Thornreach VII/TR7.exe
  prefix: /home/ann/Games/thornreach-vii
game_slug: thornreach-vii
name: Thornreach VII
slug: thornreach-vii
system: {}
wine:
  version: lutris-GE-Proton8-26-x86_64
year: 1999
)";

// expected is nullopt both when no prefix is found and when the whole file is refused; the test
// does not tell the two apart.
struct YamlCase {
    const char *name;
    std::string text;
    std::optional<std::string> expected;
};

class LutrisFile : public testing::TestWithParam<YamlCase> {};

// Only the prefix key directly under the top-level game mapping counts, and only as text. A prefix
// at the root, under wine or under game.options is ignored, as are a list, an alias, null and an
// unquoted ~. A quoted ~ is kept as the text ~, unexpanded.
TEST_P(LutrisFile, GivesTheGamesPrefix) {
    EXPECT_EQ(lutrisWinePrefix(GetParam().text), GetParam().expected);
}

// In EscapedAndFoldedInQuotes the \x escapes come back as UTF-8. A backslash at a line's end joins
// the lines with nothing between, and the escaped space keeps its space; in FoldedPlain the line
// break becomes one space. NestedToTheLimit puts the prefix after 63 brackets, so reading goes on
// past deep but allowed nesting. The Beyond and block cases put the prefix first, so the whole
// file is refused even after the prefix was read. Binary's length of 19 keeps the final NUL. The
// large cases stay within kLauncherFileSizeLimit.
INSTANTIATE_TEST_SUITE_P(
    Files, LutrisFile,
    testing::Values(
        YamlCase{"AsWritten", kLutrisGame, "/home/ann/Games/thornreach-vii"},
        YamlCase{
            "EscapedAndFoldedInQuotes",
            "game:\n  prefix: \"/home/ann/Spiele/Caf\\xE9 \\xE9t\\xE9 with a rather long folder name that\\\n"
            "    \\ goes on and on/prefix\"\n",
            "/home/ann/Spiele/Caf\xC3\xA9 \xC3\xA9t\xC3\xA9 with a rather long folder name that goes on and "
            "on/prefix"},
        YamlCase{"FoldedPlain",
                 "game:\n  prefix: /home/ann/it's a very long folder name that goes on and on and on beyond\n"
                 "    eighty/prefix\n",
                 "/home/ann/it's a very long folder name that goes on and on and on beyond eighty/prefix"},
        YamlCase{"SingleQuoted", "game:\n  prefix: '~/Games/it''s here'\n", "~/Games/it's here"},
        YamlCase{"FlowStyleAndComments", "# by hand\ngame: {exe: a.exe, prefix: $HOME/Games/tr7}  # done\n",
                 "$HOME/Games/tr7"},
        YamlCase{"DocumentMarkers", "---\ngame:\n  prefix: /srv/tr7\n...\n", "/srv/tr7"},
        YamlCase{"NoPrefix", "game:\n  exe: /srv/tr7/TR7.exe\nwine: {}\n", std::nullopt},
        YamlCase{"NullPrefix", "game:\n  prefix: null\n", std::nullopt},
        YamlCase{"TildeIsNull", "game:\n  prefix: ~\n", std::nullopt},
        YamlCase{"QuotedTildeIsText", "game:\n  prefix: \"~\"\n", "~"},
        YamlCase{"PrefixElsewhere",
                 "prefix: /srv/a\nwine:\n  prefix: /srv/b\ngame:\n  options:\n    prefix: /srv/c\n",
                 std::nullopt},
        YamlCase{"PrefixNotAText", "game:\n  prefix: [/srv/a]\n", std::nullopt},
        YamlCase{"CollectionsAsKeys",
                 "? [game]\n: {prefix: /srv/a}\ngame:\n  ? {prefix: /srv/b}\n  : x\n  prefix: /srv/c\n",
                 "/srv/c"},
        YamlCase{"Alias", "paths:\n  p: &p /srv/a\ngame:\n  prefix: *p\n", std::nullopt},
        YamlCase{"NotAMapping", "- game\n- prefix\n", std::nullopt}, YamlCase{"Empty", "", std::nullopt},
        // Malformed: Lutris would refuse the file, and so do we.
        YamlCase{"BadIndent", "game:\n  prefix: /srv/a\n exe: b\n", std::nullopt},
        YamlCase{"UnclosedQuote", "game:\n  prefix: \"/srv/a\n", std::nullopt},
        YamlCase{"TwoDocuments", "game:\n  prefix: /srv/a\n---\ngame:\n  prefix: /srv/b\n", std::nullopt},
        YamlCase{"TabIndent", "game:\n\tprefix: /srv/a\n", std::nullopt},
        YamlCase{"Binary", std::string("game:\n  prefix: \xff\xfe\0", 19), std::nullopt},
        // Deeper than any file Lutris writes: refused, however far the nesting goes.
        YamlCase{"NestedToTheLimit",
                 "x: " + std::string(63, '[') + std::string(63, ']') + "\ngame:\n  prefix: /srv/a\n",
                 "/srv/a"},
        YamlCase{"NestedBeyondTheLimit",
                 "game:\n  prefix: /srv/a\nx: " + std::string(64, '[') + std::string(64, ']') + "\n",
                 std::nullopt},
        YamlCase{"DeepBlockNesting",
                 "game:\n  prefix: /srv/a\nx:\n" + repeated("- ", kLauncherFileSizeLimit - 30), std::nullopt},
        // Large but shallow: read whole.
        YamlCase{"LongFlowSequence",
                 "x: [" + repeated("1, ", kLauncherFileSizeLimit - 30) + "]\ngame:\n  prefix: /srv/a\n",
                 "/srv/a"},
        YamlCase{"ManyKeys",
                 repeated("key: value\n", kLauncherFileSizeLimit - 30) + "game:\n  prefix: /srv/a\n",
                 "/srv/a"},
        YamlCase{"LongPrefix", "game:\n  prefix: /" + std::string(kLauncherFileSizeLimit - 20, 'p') + "\n",
                 "/" + std::string(kLauncherFileSizeLimit - 20, 'p')}),
    [](const testing::TestParamInfo<YamlCase> &param) { return param.param.name; });

// As Heroic writes GamesConfig/<app name>.json.
const std::string kHeroicGame = R"({
  "Thornreach7": {
    "autoInstallDxvk": true,
    "enableEsync": true,
    "language": "",
    "nvidiaPrime": false,
    "showFps": false,
    "targetExe": "",
    "useGameMode": false,
    "winePrefix": "/home/ann/Games/Heroic/Prefixes/default/Thornreach VII",
    "wineVersion": {
      "bin": "/home/ann/.config/heroic/tools/wine/Wine-GE-Proton8-26/bin/wine",
      "name": "Wine - Wine-GE-Proton8-26",
      "type": "wine"
    }
  },
  "version": "v0",
  "explicit": true
})";

struct JsonCase {
    const char *name;
    std::string text;
    Folders expected;
};

class HeroicFile : public testing::TestWithParam<JsonCase> {};

// Each top-level member that is an object may hold a winePrefix, and prefixes come back one per
// game in file order. Only non-empty strings count, and a winePrefix at the root or members such
// as version and explicit give nothing.
TEST_P(HeroicFile, GivesEachGamesPrefix) {
    EXPECT_EQ(heroicWinePrefixes(GetParam().text), GetParam().expected);
}

// DeepNesting closes all 100000 brackets, so it fails on depth alone. CutShort and TrailingComma
// show that one syntax error drops every prefix, even ones already read. LongArrayAndManyKeys sets
// the game between half a limit of keys and a long array, and still stays within
// kLauncherFileSizeLimit.
INSTANTIATE_TEST_SUITE_P(
    Files, HeroicFile,
    testing::Values(
        JsonCase{"AsWritten", kHeroicGame, {"/home/ann/Games/Heroic/Prefixes/default/Thornreach VII"}},
        JsonCase{
            "Escapes", R"({"a": {"winePrefix": "~/Games/Caf\u00e9 \"x\""}})", {"~/Games/Caf\xC3\xA9 \"x\""}},
        JsonCase{"TwoGames",
                 R"({"a": {"winePrefix": "/srv/a"}, "b": {"winePrefix": "/srv/b"}})",
                 {"/srv/a", "/srv/b"}},
        JsonCase{"NoPrefix", R"({"a": {"wineVersion": {}}, "version": "v0"})", {}},
        JsonCase{"NotAString",
                 R"({"a": {"winePrefix": 12}, "b": {"winePrefix": null}, "c": {"winePrefix": ""}})",
                 {}},
        JsonCase{"PrefixAtTheTop", R"({"winePrefix": "/srv/a"})", {}},
        JsonCase{"NotAnObject", R"(["/srv/a"])", {}},
        JsonCase{"CutShort", kHeroicGame.substr(0, kHeroicGame.find("wineVersion")), {}},
        JsonCase{"TrailingComma", R"({"a": {"winePrefix": "/srv/a",}})", {}},
        JsonCase{"DeepNesting", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}", {}},
        JsonCase{"LongArrayAndManyKeys",
                 "{" + repeated("\"k\": 1, ", kLauncherFileSizeLimit / 2) +
                     "\"a\": {\"winePrefix\": \"/srv/a\"}, \"b\": [" +
                     repeated("1, ", kLauncherFileSizeLimit / 2 - 60) + "1]}",
                 {"/srv/a"}},
        JsonCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<JsonCase> &param) { return param.param.name; });

} // namespace
