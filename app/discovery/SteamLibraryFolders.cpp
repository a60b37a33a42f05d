/*
 * Collects Steam library paths from the text of a libraryfolders file, read through VdfTokenizer
 * as nested key-value objects with Condition tokens skipped wherever they appear. Only values
 * under a top-level object named libraryfolders, in any ASCII case, count: a "path" inside a
 * numbered entry, or, in the older layout, a value under a numbered key. Any structural fault
 * empties the whole result.
 */
#include "SteamLibraryFolders.h"

#include "VdfTokenizer.h"

#include <algorithm>
#include <cctype>

namespace {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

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
    // Only the keys of the two outermost objects matter; deeper ones are counted, not kept, so
    // that deep nesting costs neither the stack nor memory.
    std::size_t depth = 0;
    std::string root;
    std::string entry;
    std::vector<std::string> folders;
    for (;;) {
        VdfTokenizer::Token key = nextToken();
        if (key.kind == VdfTokenizer::Kind::End)
            return depth == 0 ? folders : std::vector<std::string>();
        if (key.kind == VdfTokenizer::Kind::Close) {
            if (depth == 0)
                return {};
            --depth;
            continue;
        }
        if (key.kind != VdfTokenizer::Kind::String)
            return {};
        VdfTokenizer::Token value = nextToken();
        if (value.kind == VdfTokenizer::Kind::Open) {
            if (depth == 0)
                root = std::move(key.text);
            else if (depth == 1)
                entry = std::move(key.text);
            ++depth;
            continue;
        }
        if (value.kind != VdfTokenizer::Kind::String)
            return {};
        // For "libraryfolders" { "1" { "path" "/games" } } the path arrives at depth 2 with entry
        // "1", while "LibraryFolders" { "1" "D:\Steam" } matches at depth 1; empty values are
        // never taken.
        if (depth == 0 || !equalsIgnoringAsciiCase(root, "libraryfolders") || value.text.empty())
            continue;
        const bool numberedPath = depth == 2 && isNumber(entry) && equalsIgnoringAsciiCase(key.text, "path");
        const bool olderLayout = depth == 1 && isNumber(key.text);
        if (numberedPath || olderLayout)
            folders.push_back(std::move(value.text));
    }
}
