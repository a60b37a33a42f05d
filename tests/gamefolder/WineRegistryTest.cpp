/*
 * Tests WineRegistry, a reader of Wine's text registry files. The tests cover the header check,
 * the architecture line, key and value lookup, how string data decodes, and input that is cut off
 * or padded with NULs. Most checks go through everyWay. It parses the text in memory, then reads
 * the same text back from a temporary file in several chunk sizes, and every read must match the
 * in-memory answer. lookUp folds a rejected file or a missing key into marker strings, so that a
 * single optional<string> comparison can tell all outcomes apart. The parameterized suites wrap
 * each case body in kHead and look it up under kKey.
 */
#include "WineRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

using namespace std::string_literals;

namespace {

// Header put in front of every value case: the version line, a comment line and an arch line for
// win32, ended by a blank line before the first section.
const std::string kHead = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n";
// The key as the lookup takes it, with single backslashes; the section lines in the case bodies
// write the same path with doubled backslashes, as the file escapes them.
constexpr std::string_view kKey = "Software\\Game\\1.0";

// Returns "(not a registry)" when parsing rejected the text and "(no key)" when no section names
// the key; otherwise it returns stringValue's answer, which is nullopt for a missing or non-string
// value. Expected results can therefore tell the three failures apart.
std::optional<std::string> lookUp(const std::optional<WineRegistry> &registry, std::string_view key,
                                  std::string_view name) {
    if (!registry)
        return "(not a registry)";
    const auto found = registry->key(key);
    if (!found)
        return "(no key)";
    return found->stringValue(name);
}

// Each answer is taken from the text in memory and from the same text as a file read in chunks of
// sizes that cut lines and sections apart anywhere; every way must give the same answer.
template <typename Answer> auto everyWay(const std::string &text, Answer answer) {
    // The in-memory parse is the reference: every file read below must equal it, and it is what
    // the helper returns.
    const auto inMemory = answer(WineRegistry::parse(text));
    // ctest runs each test in a process of its own: the test's name keeps their files apart.
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    // Parameterized names hold slashes. The suite "Forms/ValueData" and the test
    // "DecodesLikeWine/3" give "Forms/ValueData.DecodesLikeWine/3.reg", which the replace below
    // turns into "Forms_ValueData.DecodesLikeWine_3.reg", a single file name rather than a path.
    std::string fileName = std::string(test->test_suite_name()) + "." + test->name() + ".reg";
    std::replace(fileName.begin(), fileName.end(), '/', '_');
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / fileName;
    // Binary mode writes CR and NUL bytes unchanged. The temporary stream closes at the end of the
    // statement, so the file is complete before the first read.
    std::ofstream(file, std::ios::binary) << text;
    // Only the chunk size varies; the 1 << 20 argument stays the same. Chunks of 1 split every
    // byte; 2, 3 and 7 cut lines at shifting points; and even 65536 is shorter than
    // kLongerThanAChunk.
    for (const std::size_t chunk : {1, 2, 3, 7, 64, 65536})
        EXPECT_EQ(answer(WineRegistry::read(file, 1 << 20, chunk)), inMemory) << "in chunks of " << chunk;
    // The file is removed before returning; a failed EXPECT_EQ does not stop the loop, so this
    // line is reached after a mismatch too.
    std::filesystem::remove(file);
    return inMemory;
}

// The body is everything after kHead; by default the lookup is for "AppPath" under kKey.
std::optional<std::string> valueIn(const std::string &body, std::string_view key = kKey,
                                   std::string_view name = "AppPath") {
    return everyWay(kHead + body,
                    [&](const std::optional<WineRegistry> &registry) { return lookUp(registry, key, name); });
}

// A crash can leave a file's unwritten rest as NULs, in lines of any length: longer than the first
// read and many chunks.
const std::string kNuls(5000, '\0');
// Longer than the largest chunk: a section line that outgrows the buffer.
constexpr std::size_t kLongerThanAChunk = 66000;

// One spelling of value data and the string stringValue must give for it; nullopt where the data
// is not a single string or is malformed.
struct DataCase {
    const char *data; // as written after "AppPath"=
    std::optional<std::string> expected;
};

class ValueData : public testing::TestWithParam<DataCase> {};

// The section line carries a number after the bracket and is followed by a #time line, as Wine
// writes them. A "Next" value follows AppPath, so each case is decoded with more text after its
// own line.
TEST_P(ValueData, DecodesLikeWine) {
    const std::string body = "[Software\\\\Game\\\\1.0] 1700000000\n#time=1da0b1c2d3e4f50\n\"AppPath\"="s +
                             GetParam().data + "\n\"Next\"=\"n\"\n";
    EXPECT_EQ(valueIn(body), GetParam().expected) << GetParam().data;
}

// The cases require the following. Hex escapes take up to four digits and octal escapes up to
// three. An escaped ordinary character stands for itself. A surrogate pair joins into one UTF-8
// character, while a lone surrogate or a stray UTF-8 byte becomes EF BF BD. str(2), hex(2) and
// hex(1) decode as strings. Hex data is little-endian UTF-16 with its final NUL dropped, and it
// continues past a trailing backslash, even one followed by spaces. Multi-strings, dword, plain
// hex, hex(4) and every malformed form give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Forms, ValueData,
    testing::Values(DataCase{R"("C:\\Games\\Thornreach")", "C:\\Games\\Thornreach"}, DataCase{R"("")", ""},
                    DataCase{R"("say \"hi\"")", "say \"hi\""}, DataCase{R"("caf\x00e9")", "caf\xC3\xA9"},
                    DataCase{R"("caf\xe9")", "caf\xC3\xA9"},
                    DataCase{R"("\x0041B")", "AB"}, // at most four hex digits
                    DataCase{R"("\x")", "x"},
                    DataCase{R"("\101\60\0061")", "A0\x06"
                                                  "1"}, // at most three octal digits
                    DataCase{R"("a\nb\tc\r\e")", "a\nb\tc\r\x1B"}, DataCase{R"("\q\]\\")", "q]\\"},
                    DataCase{R"("\xd83d\xde00!")", "\xF0\x9F\x98\x80!"},
                    DataCase{R"("\xd83d!")", "\xEF\xBF\xBD!"}, DataCase{R"("\xde00")", "\xEF\xBF\xBD"},
                    DataCase{"\"Caf\xC3\xA9 \xF0\x9F\x98\x80\"", "Caf\xC3\xA9 \xF0\x9F\x98\x80"},
                    DataCase{"\"bad \xC3 byte\"", "bad \xEF\xBF\xBD byte"},
                    DataCase{R"(str(2):"%ProgramFiles%\\Game")", "%ProgramFiles%\\Game"},
                    DataCase{R"(str(7):"one\0two\0")", std::nullopt}, // a multi-string
                    DataCase{"hex(2):43,00,3a,00,5c,00,\\\n  47,00,00,00", "C:\\G"},
                    DataCase{"hex(2):43,00,\\\r\n  3a,00,\\  \n  00,00", "C:"},
                    DataCase{"hex(1):41,00,e9,00,00,00", "A\xC3\xA9"},
                    DataCase{"hex(1):41,00,42,00", "AB"}, // stored without its NUL
                    DataCase{"hex(7):61,00,00,00,62,00,00,00,00,00", std::nullopt},
                    DataCase{"hex(2):3d,d8,00,de,00,00", "\xF0\x9F\x98\x80"},
                    DataCase{"dword:00000001", std::nullopt}, DataCase{"hex:43,00,00,00", std::nullopt},
                    DataCase{"hex(4):01,00,00,00", std::nullopt},
                    DataCase{R"("C:\\Gam)", std::nullopt}, // cut off mid-string
                    DataCase{R"(str(2:"x")", std::nullopt}, DataCase{"hex(2):4g,00", std::nullopt},
                    DataCase{"hex(2):100,00", std::nullopt}, DataCase{"hex(2):41,00,\\ 42", std::nullopt},
                    DataCase{"C:\\\\Games", std::nullopt}, DataCase{"", std::nullopt}));

// name becomes the test's name through the generator lambda below. An empty valueName asks for the
// default value, written as @.
struct FileCase {
    const char *name;
    std::string body;
    std::optional<std::string> expected;
    std::string_view valueName = "AppPath";
};

class RegistryFile : public testing::TestWithParam<FileCase> {};

// Each case's body follows kHead, and its value is looked up under kKey.
TEST_P(RegistryFile, FindsTheValue) {
    EXPECT_EQ(valueIn(GetParam().body, kKey, GetParam().valueName), GetParam().expected);
}

// The cases require the following. Key and value names match in any case. Repeated sections of one
// key merge, and a later value of the same name replaces an earlier one: a malformed later line is
// skipped, but a later value of another type still wins. Only the exact key counts, not a longer
// name, its parent or a subkey. Continuation lines of hex data are never taken as values. Runs of
// NULs before, after or in place of sections are passed over. A section name longer than the
// largest chunk does not stop the reader from reaching the sections after it.
INSTANTIATE_TEST_SUITE_P(
    Lookups, RegistryFile,
    testing::Values(
        FileCase{"KeyAndNameIgnoreCase", "[software\\\\GAME\\\\1.0] 1\n\"apppath\"=\"x\"\n", "x"},
        FileCase{"SpacesAroundEquals", "[Software\\\\Game\\\\1.0] 1\n\"AppPath\" =\t\"x\"\n", "x"},
        FileCase{"CrLfLines", "[Software\\\\Game\\\\1.0] 1\r\n\"AppPath\"=\"x\"\r\n\"B\"=\"y\"\r\n", "x"},
        FileCase{"DefaultValue", "[Software\\\\Game\\\\1.0] 1\n@=\"default\"\n\"AppPath\"=\"x\"\n", "default",
                 ""},
        FileCase{"EscapedValueName", "[Software\\\\Game\\\\1.0] 1\n\"App\\x0050ath\"=\"x\"\n", "x"},
        FileCase{"RepeatedSectionsLaterWins",
                 "[Software\\\\Game\\\\1.0] 1\n\"AppPath\"=\"first\"\n\"Other\"=\"o\"\n"
                 "[Software\\\\Other] 2\n\"AppPath\"=\"elsewhere\"\n"
                 "[Software\\\\Game\\\\1.0] 3\n\"AppPath\"=\"second\"\n",
                 "second"},
        FileCase{
            "RepeatedSectionsMerge",
            "[Software\\\\Game\\\\1.0] 1\n\"Other\"=\"o\"\n[Software\\\\Game\\\\1.0] 3\n\"AppPath\"=\"x\"\n",
            "o", "Other"},
        FileCase{"MalformedLaterValueIsSkipped",
                 "[Software\\\\Game\\\\1.0] 1\n\"AppPath\"=\"good\"\n\"AppPath\"=\"bad\n", "good"},
        FileCase{"LaterValueOfAnotherTypeWins",
                 "[Software\\\\Game\\\\1.0] 1\n\"AppPath\"=\"good\"\n\"AppPath\"=dword:00000001\n",
                 std::nullopt},
        FileCase{"OtherKeysDoNotCount",
                 "[Software\\\\Game\\\\1.01] 1\n\"AppPath\"=\"a\"\n[Software\\\\Game] 1\n\"AppPath\"=\"b\"\n"
                 "[Software\\\\Game\\\\1.0\\\\Sub] 1\n\"AppPath\"=\"c\"\n[Software\\\\Game\\\\1.0] "
                 "1\n\"Other\"=\"d\"\n",
                 std::nullopt},
        FileCase{"KeyWithOnlyASubkeySection", "[Software\\\\Game\\\\1.0\\\\Sub] 1\n\"AppPath\"=\"c\"\n",
                 std::nullopt},
        FileCase{"MissingKey", "[Software\\\\Game] 1\n\"AppPath\"=\"b\"\n", "(no key)"},
        FileCase{"UnclosedSectionName", "[Software\\\\Game\\\\1.0\n\"AppPath\"=\"x\"\n", "(no key)"},
        FileCase{"ValueNameMustMatchWhole",
                 "[Software\\\\Game\\\\1.0] 1\n\"AppPathX\"=\"x\"\n\"App\"=\"y\"\n", std::nullopt},
        FileCase{"HexContinuationLinesAreNotValues",
                 "[Software\\\\Game\\\\1.0] 1\n\"Blob\"=hex:00,\\\n  22,41\n\"AppPath\"=\"x\"\n", "x"},
        FileCase{"NulsAfterTheValues", "[Software\\\\Game\\\\1.0] 1\n\"AppPath\"=\"x\"\n" + kNuls, "x"},
        FileCase{"NulsInsteadOfASection", "[" + kNuls, "(no key)"},
        FileCase{"NulsBeforeTheKey", kNuls + "\n[Software\\\\Game\\\\1.0] 1\n\"AppPath\"=\"x\"\n", "x"},
        FileCase{"LongSectionName",
                 "[Software\\\\Game\\\\1.0\\\\" + std::string(kLongerThanAChunk, 'k') +
                     "] 1\n\"AppPath\"=\"y\"\n[Software\\\\Game\\\\1.0] 1\n\"AppPath\"=\"x\"\n",
                 "x"},
        FileCase{"LongValue", "[Software\\\\Game\\\\1.0] 1\n\"AppPath\"=\"" + std::string(5000, 'v') + "\"\n",
                 std::string(5000, 'v')}),
    [](const testing::TestParamInfo<FileCase> &param) { return param.param.name; });

// Each spelling of the section must match or not after its escapes are decoded. Hex and octal
// forms of any character match, including the separating backslash. An extra or missing character,
// a different separator, a doubled backslash and a newline inside the brackets do not.
TEST(WineRegistry, SectionNamesMatchInEveryEscapedForm) {
    const struct {
        const char *section; // as written between the brackets
        bool matches;
    } cases[] = {
        {R"(Software\\Brasswell\\Thornreach VII\\1.0)", true},
        {R"(SOFTWARE\\brasswell\\THORNREACH vii\\1.0)", true},
        {R"(\x0053oftware\\Brasswell\\Thornreach VII\\1.0)", true},
        {R"(Software\x005cBrasswell\\Thornreach VII\\1.0)", true},
        {R"(Software\\Brass\x0077ell\\Thornreach VII\\1.0)", true},
        {R"(Software\\Brasswell\\Thornreach\040VII\\1.0)", true},
        {R"(Software\\Brasswell\\Thornreach VII\134\x31.0)", true},
        {R"(Software\\Brasswell\\Thornreach VII\\1.00)", false},
        {R"(Software\\Brasswell\\Thornreach VII\\1)", false},
        {R"(Software|Brasswell\\Thornreach VII\\1.0)", false},
        {R"(Software\\\\Brasswell\\Thornreach VII\\1.0)", false},
        {R"(Software\\Brasswel\x00e9\\Thornreach VII\\1.0)", false},
        {R"(Software\\Brasswell\\Thornreach VII\\1.0)"
         "\n",
         false},
    };
    // "[Other] 1" comes first so the matching section is never the file's first. firstKey is given
    // a Wow6432Node path that no case defines, then the plain path, so every match comes from the
    // second candidate.
    for (const auto &c : cases) {
        const std::string text = kHead + "[Other] 1\n[" + c.section + "] 1700000000\n\"AppPath\"=\"x\"\n";
        const auto registry = WineRegistry::parse(text);
        ASSERT_TRUE(registry);
        const auto key = registry->firstKey({"Software\\Wow6432Node\\Brasswell\\Thornreach VII\\1.0",
                                             "Software\\Brasswell\\Thornreach VII\\1.0"});
        EXPECT_EQ(key.has_value(), c.matches) << c.section;
        if (key) {
            EXPECT_EQ(key->stringValue("AppPath"), "x") << c.section;
        }
    }
}

// The section writes its non-ASCII letter as an escape, while the lookup passes the letter in the
// other case as UTF-8; a match requires case folding beyond ASCII.
TEST(WineRegistry, NonAsciiKeyNamesCompareWithoutCase) {
    const std::string text = kHead + "[Software\\\\G\\x00e4me\\\\1.0] 1\n\"AppPath\"=\"x\"\n";
    const auto registry = WineRegistry::parse(text);
    ASSERT_TRUE(registry);
    const auto key = registry->key("Software\\G\xC3\x84ME\\1.0");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->stringValue("AppPath"), "x");
}

// Rejected: empty text, another version or format, a byte-order mark or leading space, a CR CR LF
// line end, and NULs where the header or its line end should be. Accepted: the header line alone,
// ended by nothing, CR or CRLF, or followed by NULs after its newline.
TEST(WineRegistry, RejectsOtherHeaders) {
    const auto isRegistry = [](const std::optional<WineRegistry> &registry) { return registry.has_value(); };
    for (const std::string &text :
         {""s, "WINE REGISTRY Version 1\n"s, "REGEDIT4\n"s, "\xEF\xBB\xBFWINE REGISTRY Version 2\n"s,
          " WINE REGISTRY Version 2\n"s, "\x01\x02garbage"s, "WINE REGISTRY Version 2\r\r\n"s, kNuls,
          "WINE REGISTRY Version 2" + kNuls, "WINE REGISTRY Version 2\r" + kNuls})
        EXPECT_FALSE(everyWay(text, isRegistry)) << text.substr(0, 40);
    for (const std::string &text : {"WINE REGISTRY Version 2"s, "WINE REGISTRY Version 2\r"s,
                                    "WINE REGISTRY Version 2\r\n"s, "WINE REGISTRY Version 2\n" + kNuls})
        EXPECT_TRUE(everyWay(text, isRegistry)) << text.substr(0, 40);
}

// isWin64 is true only when the last #arch line before the first section reads exactly win64,
// ended by LF, CRLF, a lone CR or the end of the text. Lines of NULs before it are passed over.
TEST(WineRegistry, ReadsTheArchitecture) {
    const struct {
        std::string text;
        bool win64;
    } cases[] = {
        {"WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n[A] 1\n", true},
        {"WINE REGISTRY Version 2\n#arch=win32\n[A] 1\n", false},
        {"WINE REGISTRY Version 2\n[A] 1\n", false},
        {"WINE REGISTRY Version 2\n[A] 1\n#arch=win64\n", false}, // only the header counts
        {"WINE REGISTRY Version 2\r\n#arch=win64\r\n", true},
        {"WINE REGISTRY Version 2\n#arch=win64", true},
        {"WINE REGISTRY Version 2\n#arch=win64\r", true},
        {"WINE REGISTRY Version 2\n#arch=win64\r\r\n", false},
        {"WINE REGISTRY Version 2\n#arch=win6\n", false},
        {"WINE REGISTRY Version 2\n#arch=win64" + kNuls + "\n", false},
        {"WINE REGISTRY Version 2\n#arch=win64\n#arch=win32\n", false}, // the last one counts
        {"WINE REGISTRY Version 2\n" + kNuls + "\n#arch=win64\n[A] 1\n", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(everyWay(c.text,
                           [](const std::optional<WineRegistry> &registry) {
                               // A rejected header maps to nullopt, which equals neither true nor
                               // false, so a case whose header fails to parse fails whichever
                               // architecture it expects.
                               return registry ? std::optional<bool>(registry->isWin64()) : std::nullopt;
                           }),
                  c.win64)
            << c.text.substr(0, 40);
    }
}

// Every prefix of a valid file, from empty to whole, must either give the full value or nothing,
// never a partial string. parse gets a string_view that ends at the cut, with no NUL after it.
TEST(WineRegistry, AFileCutAnywhereGivesTheValueOrNothing) {
    const std::string text = kHead + "[Software\\\\Game\\\\1.0] 1700000000\n#time=1da0b1c2d3e4f50\n"
                                     "\"AppPath\"=\"C:\\\\Games\\\\Caf\\x00e9\"\n";
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const std::string_view cut(text.data(), length);
        std::optional<std::string> value;
        if (const auto registry = WineRegistry::parse(cut))
            if (const auto key = registry->key(kKey))
                value = key->stringValue("AppPath");
        // rfind finds the value's closing quote; with the quote at index i, length i + 1 is the
        // first cut that contains it, and the only cuts that may yield the value.
        if (length > text.rfind('"'))
            EXPECT_EQ(value, "C:\\Games\\Caf\xC3\xA9") << "cut at " << length;
        else
            EXPECT_EQ(value, std::nullopt) << "cut at " << length;
    }
}

} // namespace
