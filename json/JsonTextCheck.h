#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a JSON text says that its parsed values no longer show: how many objects and lists it opens,
// a key given twice in one object (a parser keeps only the last) and an escaped surrogate with no
// partner (a parser puts a replacement character in its place). One pass over the text, keeping no
// more than the keys of the objects it is inside; text that is no JSON gives findings of no meaning,
// which a parser's own error comes before.
struct JsonTextFindings {
    // Objects and lists, counted up to one past the limit given.
    std::uint64_t containers = 0;
    // The byte offset of the first lone surrogate's "\u".
    std::optional<std::size_t> loneSurrogateAt;
    // The first key given twice in one object, as a JSON Pointer, and the byte offset of that object's
    // end.
    std::optional<std::string> keyGivenTwice;
    std::size_t keyGivenTwiceAt = 0;
};

JsonTextFindings checkJsonText(std::string_view text, std::uint64_t containerLimit);
