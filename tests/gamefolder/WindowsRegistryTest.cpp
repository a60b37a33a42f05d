// The game-folder lookup against the real registry (Windows', or Wine's when run under Wine),
// filled by reg.exe as an installer or a user would, in the 32- and 64-bit views.
#include "GameFolderLookup.h"
#include "SaveFixture.h"
#include "SaveSlotList.h"
#include "TempDir.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace fs = std::filesystem;

namespace {

// The key without its hive: RegCreateKeyExW takes it under HKEY_LOCAL_MACHINE as it stands, and
// addValue puts "HKLM\" before it for reg.exe.
constexpr wchar_t kGameKey[] = L"Software\\Brasswell\\Thornreach VII\\1.0";
// Deleting the vendor's key takes the game's key beneath it along with it, so one delete per view
// clears everything these tests add.
constexpr wchar_t kVendorKey[] = L"HKLM\\Software\\Brasswell";

// Chooses the /reg:32 or /reg:64 switch, so reg.exe writes the 32-bit (WOW64) view or the 64-bit
// one.
enum class View { Bit32, Bit64 };

// One argument as the C runtime's command-line parser reads it back.
std::wstring quoted(const std::wstring &argument) {
    std::wstring out = L"\"";
    // Backslashes are held back until the next character shows whether they must be doubled: they
    // are literal unless a quote follows.
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, n backslashes become 2n+1 so that the quote stays literal: a\"b becomes
        // "a\\\"b".
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

// Runs reg.exe and gives its exit status; its messages go nowhere.
DWORD runReg(std::vector<std::wstring> arguments, View view) {
    // The switch goes through quoted() like the other arguments; the parser strips its quotes
    // again.
    arguments.push_back(view == View::Bit32 ? L"/reg:32" : L"/reg:64");
    std::wstring commandLine = L"reg.exe";
    for (const std::wstring &argument : arguments)
        commandLine += L" " + quoted(argument);
    // The NUL handle must be inheritable, because the child receives it through
    // STARTF_USESTDHANDLES with bInheritHandles TRUE.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = nowhere;
    startup.hStdError = nowhere;
    PROCESS_INFORMATION process{};
    // Stays 255 if the process cannot be started, so the callers' checks against 0 fail rather
    // than pass.
    DWORD status = 255;
    // CreateProcessW may write into the command line, hence the non-const buffer; CREATE_NO_WINDOW
    // gives reg.exe no console window.
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &startup, &process)) {
        // The exit code is read only after reg.exe has ended; before that it would be
        // STILL_ACTIVE.
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(nowhere);
    return status;
}

void addValue(View view, const std::wstring &name, const std::wstring &type, const std::wstring &data) {
    const std::wstring key = std::wstring(L"HKLM\\") + kGameKey;
    // A fatal assertion in a void helper returns only from the helper, so the calling test goes on
    // and its own expectation also fails.
    ASSERT_EQ(runReg({L"add", key, L"/v", name, L"/t", type, L"/d", data, L"/f"}, view), 0u)
        << "reg add " << type.size();
}

void addFolder(View view, const std::wstring &folder) {
    addValue(view, L"AppPath", L"REG_SZ", folder);
}

// Stores bytes that reg.exe cannot express: a string without its NUL, or with one inside.
void setRawString(const std::wstring &text) {
    HKEY key = nullptr;
    // KEY_WOW64_32KEY writes the same 32-bit view as View::Bit32, the view the lookup prefers.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kGameKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size is counted in bytes from text.size(), which includes any NULs inside and no
    // terminator, so exactly these characters are stored.
    EXPECT_EQ(RegSetValueExW(key, L"AppPath", 0, REG_SZ, reinterpret_cast<const BYTE *>(text.data()),
                             static_cast<DWORD>(text.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// The folder the lookup finds, in the Windows API's characters.
std::wstring foundFolder() {
    // The lookup answers in UTF-8; converting it lets the result be compared with the wide strings
    // stored.
    return wideFromUtf8(findGameFolder());
}

// Every test starts and ends without the game's keys in either view.
class WindowsRegistry : public testing::Test {
protected:
    void SetUp() override { removeKeys(); }
    void TearDown() override { removeKeys(); }
    // Run in both views, and a failing delete of an absent key is ignored, so cleanup works from
    // any state.
    static void removeKeys() {
        runReg({L"delete", kVendorKey, L"/f"}, View::Bit32);
        runReg({L"delete", kVendorKey, L"/f"}, View::Bit64);
    }
};

TEST_F(WindowsRegistry, The32BitViewWinsAsForTheGame) {
    const struct {
        const char *what;
        std::optional<std::wstring> in32Bit;
        std::optional<std::wstring> in64Bit;
        std::wstring expected;
    } cases[] = {
        {"only in the 32-bit view", L"C:\\Games\\Wow", std::nullopt, L"C:\\Games\\Wow"},
        {"only in the 64-bit view", std::nullopt, L"C:\\Games\\Plain", L"C:\\Games\\Plain"},
        {"in both", L"C:\\Games\\Wow", L"C:\\Games\\Plain", L"C:\\Games\\Wow"},
        {"in neither", std::nullopt, std::nullopt, L""},
    };
    for (const auto &c : cases) {
        removeKeys();
        if (c.in32Bit)
            addFolder(View::Bit32, *c.in32Bit);
        if (c.in64Bit)
            addFolder(View::Bit64, *c.in64Bit);
        EXPECT_EQ(foundFolder(), c.expected) << c.what;
    }
    // The 32-bit key exists, so it is the one read, as the game would.
    removeKeys();
    addValue(View::Bit32, L"Other", L"REG_SZ", L"x");
    addFolder(View::Bit64, L"C:\\Games\\Plain");
    // findGameFolder gives a narrow string, so "" stands for no folder.
    EXPECT_EQ(findGameFolder(), "");
}

// A path of exactly `length` characters: "C:\" and components of 40 `fill` characters.
std::wstring longPath(std::size_t length, wchar_t fill) {
    // With "C:\" as the start, length 45 gives "C:\", 40 fill characters, "\" and one more; a
    // length under 3 still gives "C:\".
    std::wstring path = L"C:\\";
    while (path.size() < length) {
        if (path.back() != L'\\')
            path += L'\\';
        for (int i = 0; i < 40 && path.size() < length; ++i)
            path += fill;
    }
    return path;
}

// The cases put the limit between 199 and 200 characters, counted in characters, whatever the
// characters are.
TEST_F(WindowsRegistry, ValueMustFitTheGamesBuffer) {
    const struct {
        std::size_t length;
        wchar_t fill;
        bool found;
    } cases[] = {
        {199, L'a', true},       {200, L'a', false},     {250, L'a', false}, {199, L'\u00fc', true},
        {200, L'\u00fc', false}, {199, L'\u2603', true}, // not in the game's code page at all
    };
    for (const auto &c : cases) {
        const std::wstring folder = longPath(c.length, c.fill);
        ASSERT_EQ(folder.size(), c.length);
        addFolder(View::Bit32, folder);
        EXPECT_EQ(foundFolder(), c.found ? folder : L"")
            << c.length << " of U+" << std::hex << static_cast<unsigned>(c.fill);
    }
}

TEST_F(WindowsRegistry, FoldersWithAnyCharactersComeBackAsTheyAre) {
    for (const std::wstring folder :
         {L"C:\\Games\\Thornreach VII (Gold) \u00fc\\", L"D:\\\u30b2\u30fc\u30e0\\Caf\u00e9 \U0001F3B2",
          L"\\\\server\\share\\\"quoted\" %no variable%"}) {
        // No removeKeys between folders: reg add /f overwrites the value.
        addFolder(View::Bit32, folder);
        EXPECT_EQ(foundFolder(), folder);
    }
}

TEST_F(WindowsRegistry, OnlyStringValuesCountAndExpandStringsAreExpanded) {
    // The expected results use this process's variables, so expansion happens inside the lookup,
    // while reg.exe stores the text unexpanded.
    SetEnvironmentVariableW(L"ROSMER_GAMES", L"E:\\Spiele \u00fc");
    // 300 characters, longer than MAX_PATH, so the expansion outgrows the limit that the stored
    // value meets.
    const std::wstring deep = longPath(300, L'd');
    SetEnvironmentVariableW(L"ROSMER_DEEP", deep.c_str());
    const struct {
        const wchar_t *type;
        std::wstring data;
        std::wstring expected;
    } cases[] = {
        {L"REG_SZ", L"%ROSMER_GAMES%\\Thornreach", L"%ROSMER_GAMES%\\Thornreach"},
        {L"REG_EXPAND_SZ", L"%ROSMER_GAMES%\\Thornreach", L"E:\\Spiele \u00fc\\Thornreach"},
        {L"REG_EXPAND_SZ", L"%SystemDrive%\\Games", L"C:\\Games"},
        {L"REG_EXPAND_SZ", L"%ROSMER_UNSET%\\Games", L"%ROSMER_UNSET%\\Games"},
        // Only the stored value must fit the game's buffer; its expansion may be longer than MAX_PATH.
        {L"REG_EXPAND_SZ", L"%ROSMER_DEEP%\\Games", deep + L"\\Games"},
        {L"REG_MULTI_SZ", L"C:\\Games\\0C:\\Other", L""},
        {L"REG_DWORD", L"1", L""},
        {L"REG_BINARY", L"433a5c00", L""},
        {L"REG_NONE", L"", L""},
    };
    for (const auto &c : cases) {
        removeKeys();
        addValue(View::Bit32, L"AppPath", c.type, c.data);
        EXPECT_EQ(foundFolder(), c.expected) << fs::path(c.type).string();
    }
    // Cleared so that later tests start without these variables.
    SetEnvironmentVariableW(L"ROSMER_GAMES", nullptr);
    SetEnvironmentVariableW(L"ROSMER_DEEP", nullptr);
}

TEST_F(WindowsRegistry, ValuesWithoutTheirNulOrWithOneInsideAsOnLinux) {
    using namespace std::string_literals;
    // "C:\Games", a NUL and 190 x's make 199 characters, which fits; two more make 201, which does
    // not.
    const std::wstring padding(190, L'x');
    const struct {
        const char *what;
        std::wstring stored;
        std::wstring expected;
    } cases[] = {
        {"no NUL at the end", L"C:\\Games", L"C:\\Games"},
        {"no NUL, 199 characters", longPath(199, L'a'), longPath(199, L'a')},
        {"no NUL, 200 characters", longPath(200, L'a'), L""},
        // The part after a NUL still takes room in the game's buffer.
        {"NUL inside, fits", L"C:\\Games\0"s + padding, L"C:\\Games"},
        {"NUL inside, too long", L"C:\\Games\0"s + padding + L"xx", L""},
        {"nothing but NULs", std::wstring(5, L'\0'), L""},
        {"empty", L"", L""},
    };
    for (const auto &c : cases) {
        removeKeys();
        // setRawString writes only the 32-bit view, the one the lookup reads first.
        setRawString(c.stored);
        EXPECT_EQ(foundFolder(), c.expected) << c.what;
    }
}

// The registry may name a file, or a folder too long for Windows: the save list stays empty.
TEST_F(WindowsRegistry, AGameFolderThatCannotHoldSavesGivesAnEmptyList) {
    TempDir dir;
    // A save file sits where the folder should be, so the registry names a file.
    const fs::path file = dir / "Thornreach VII";
    SaveFixture().writeTo(file);
    addFolder(View::Bit32, file.native());
    EXPECT_EQ(foundFolder(), file.native());
    EXPECT_TRUE(listSaveSlots(file).empty());

    fs::path deep = dir.path();
    // Adds 40-character components until the path reaches MAX_PATH.
    while (deep.native().size() < MAX_PATH)
        deep /= std::wstring(40, L'd');
    fs::create_directories(L"\\\\?\\" + (deep / "Saves").native());
    SaveFixture().writeTo(L"\\\\?\\" + (deep / "Saves" / "save000.qel").native());
    SetEnvironmentVariableW(L"ROSMER_DEEP", deep.c_str());
    // The stored value is short enough for the game's buffer; only its expansion is too long.
    addValue(View::Bit32, L"AppPath", L"REG_EXPAND_SZ", L"%ROSMER_DEEP%");
    const std::wstring found = foundFolder();
    // Cleared before the checks, so a failing check cannot leave the variable set.
    SetEnvironmentVariableW(L"ROSMER_DEEP", nullptr);
    EXPECT_EQ(found, deep.native());
    EXPECT_TRUE(listSaveSlots(found).empty());
}

} // namespace
