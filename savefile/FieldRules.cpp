#include "FieldRules.h"

#include "Cp1252.h"

std::optional<std::string> nameProblem(std::string_view utf8) {
    const std::optional<std::string> encoded = encodeCp1252(utf8);
    if (!encoded)
        return "holds a character the save's code page (Western European) cannot hold";
    if (encoded->size() > CharacterInternal::kNameMaxCharacters)
        return "is longer than " + std::to_string(CharacterInternal::kNameMaxCharacters) + " characters";
    if (encoded->find('\0') != std::string::npos)
        return "holds a NUL character";
    return std::nullopt;
}

bool fitsField(const AnyField &field, std::int64_t value) {
    const std::size_t bits = 8 * field.width();
    if (bits >= 64)
        return true;
    const std::int64_t limit = std::int64_t{1} << (bits - 1);
    return value >= -limit && value < limit;
}
