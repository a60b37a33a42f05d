/*
 * Walks the VDF tokens of a libraryfolders file as key/value pairs and collects the library paths
 * found inside a top-level libraryfolders object. A vector of the enclosing object keys stands in
 * for recursion. Condition tokens are skipped before each key and each value. A token in the wrong
 * place, an unbalanced brace or nesting past kLauncherFileNestingLimit gives an empty list, never
 * a partial one.
 */
#include "SteamLibraryFolders.h"

#include "LauncherFileLimits.h"
#include "VdfTokenizer.h"

#include <algorithm>
#include <cctype>

namespace {

// Lowers each byte only as ASCII. The four-iterator std::equal also compares lengths, so "library"
// never matches "libraryfolders".
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Only ASCII digits count, so "-1" and "" are not entry numbers.
bool isNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

std::vector<std::string> steamLibraryFolders(std::string_view vdf) {
    VdfTokenizer tokens(vdf);
    const auto nextToken = [&tokens] {
        VdfTokenizer::Token token = tokens.next();
        while (token.kind == VdfTokenizer::Kind::Condition)
            token = tokens.next();
        return token;
    };
    // The keys of the objects the walk is in, outermost first; a loop instead of recursion, so
    // that nesting never costs the stack.
    std::vector<std::string> objects;
    std::vector<std::string> folders;
    for (;;) {
        VdfTokenizer::Token key = nextToken();
        // At the end of the text every object must be closed; a file cut off after
        // `"libraryfolders" {` yields nothing.
        if (key.kind == VdfTokenizer::Kind::End)
            return objects.empty() ? folders : std::vector<std::string>();
        if (key.kind == VdfTokenizer::Kind::Close) {
            if (objects.empty())
                return {};
            objects.pop_back();
            continue;
        }
        if (key.kind != VdfTokenizer::Kind::String)
            return {};
        VdfTokenizer::Token value = nextToken();
        if (value.kind == VdfTokenizer::Kind::Open) {
            // The cap is checked before pushing, so depth kLauncherFileNestingLimit is the deepest
            // allowed.
            if (objects.size() == kLauncherFileNestingLimit)
                return {};
            objects.push_back(std::move(key.text));
            continue;
        }
        if (value.kind != VdfTokenizer::Kind::String)
            return {};
        // Only non-empty string values inside the libraryfolders object count, whatever the case
        // of its key; anything else is walked past.
        if (objects.empty() || !equalsIgnoringAsciiCase(objects.front(), "libraryfolders") ||
            value.text.empty())
            continue;
        // Newer layout: `"libraryfolders" { "0" { "path" "/x" } }` gives objects [libraryfolders,
        // 0] and key path, so /x is kept.
        const bool numberedPath =
            objects.size() == 2 && isNumber(objects[1]) && equalsIgnoringAsciiCase(key.text, "path");
        // Older layout: `"libraryfolders" { "1" "/x" }` puts the value directly under a numbered
        // key at depth one.
        const bool olderLayout = objects.size() == 1 && isNumber(key.text);
        if (numberedPath || olderLayout)
            folders.push_back(std::move(value.text));
    }
}
