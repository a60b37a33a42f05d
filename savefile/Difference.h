#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

// One way two party blocks differ, in the words of the save's fields.
struct Difference {
    // Absent (std::monostate), a flag, a stored number or a text.
    using Value = std::variant<std::monostate, bool, std::int64_t, std::string>;

    std::size_t offset = 0; // the first block byte it concerns; lists are in this order
    // A JSON Pointer into `rosmer show`'s document of the second save (of the first, for something
    // removed): "/party/gold", "/members/1/skills/fire", "/members/0/items/2".
    std::string path;
    std::string name; // the field's name, English in every language: "Gold", "Fire skill"
    // In the words the comparison was asked for (Phrasing):
    std::string label; // short, for a summary: "Gold", "Might of Ardan"
    std::string text;  // the whole line: "Member 2 (Brisel): Might 11 → 50"
    // English in every language, as scripts read them:
    Value before;
    Value after;

    friend bool operator==(const Difference &, const Difference &) = default;
};
