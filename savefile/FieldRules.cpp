/*
 * Checks a document's values before they are stored: whether a duration fits the save's minute
 * count, whether an item kind is named, whether a name can be stored, and whether a number fits a
 * field's width.
 */
#include "FieldRules.h"

#include "Cp1252.h"
#include "ItemCatalogue.h"

bool FieldRule::isStorable(const Duration &duration) {
    // Past this many days no minute count is storable, and the sum below cannot overflow.
    if (!kStorableMinutes.contains(duration.days))
        return false;
    // For example, 1 day 2 hours 3 minutes gives 1440 + 120 + 3 = 1563 minutes.
    return kStorableMinutes.contains(duration.days * kMinutesPerDay +
                                     std::int64_t{duration.hours} * kMinutesPerHour + duration.minutes);
}

bool FieldRule::isNamedItemKind(std::int64_t kind) {
    // A kind outside kTyped is refused before the catalogue is asked.
    return kTyped.contains(kind) && !ItemCatalogue::instance().name(static_cast<int>(kind)).empty();
}

std::optional<Sentence> nameProblem(std::string_view utf8, const std::string &shown) {
    const std::optional<std::string> encoded = encodeCp1252(utf8);
    if (!encoded)
        return ROSMER_SENTENCE("DocumentProblem",
                               "%1 holds a character the save's code page (Western European) "
                               "cannot hold")
            .arg(shown);
    // The code page has one byte a character, so the encoded size counts characters.
    if (encoded->size() > CharacterInternal::kNameMaxCharacters)
        return ROSMER_SENTENCE("DocumentProblem", "%1 is longer than %2 characters")
            .arg(shown)
            .arg(std::to_string(CharacterInternal::kNameMaxCharacters));
    if (encoded->find('\0') != std::string::npos)
        return ROSMER_SENTENCE("DocumentProblem", "%1 holds a NUL character").arg(shown);
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (controlCharacterLength(utf8, i) > 0)
            return ROSMER_SENTENCE("DocumentProblem", "%1 holds a control character").arg(shown);
    return std::nullopt;
}

std::size_t controlCharacterLength(std::string_view utf8, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    // C0 controls and DEL take one byte; C1 controls, 0xC2 then 0x80–0x9F in UTF-8, take two.
    if (byte(at) < 0x20 || byte(at) == 0x7F)
        return 1;
    if (byte(at) == 0xC2 && at + 1 < utf8.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F)
        return 2;
    return 0;
}

bool fitsField(const AnyField &field, std::int64_t value) {
    const std::size_t bits = 8 * field.width();
    if (bits >= 64)
        return true;
    // A 2-byte field gives a limit of 32768, so -32768 to 32767 fit.
    const std::int64_t limit = std::int64_t{1} << (bits - 1);
    return value >= -limit && value < limit;
}
