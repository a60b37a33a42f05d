#pragma once

#include "MemberNumber.h"
#include "Sentence.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class SaveDocument;

// The most a document may hold; every field of a save, indented, is a few hundred KiB.
constexpr std::uint64_t kDocumentSizeLimit = std::uint64_t{64} << 20;

// The most objects and lists a document may hold; show's largest holds a few thousand.
constexpr std::uint64_t kDocumentContainerLimit = 100000;

// A document's text as JSON: its object. Text that is no JSON, JSON that is no object, a key given
// twice in one object, a lone surrogate or more objects and lists than the limit throw a FileError
// naming the document by `name` ("wren.json: not a JSON document (...)").
// "standard input", as a document read from it is named.
extern const Sentence kStandardInput;
// "<name>: the document is larger than 64 MiB".
Sentence documentTooLarge(const Sentence &name);
QJsonObject parseDocument(const QByteArray &text, const Sentence &name);
// Why text is no JSON, in the program's words.
Sentence jsonParseReason(const QJsonParseError &parsing);
// The document in a file, read whole and parsed as above; throws FileError when it cannot be read.
QJsonObject readDocumentFile(const std::filesystem::path &path);

// The most problems a refused document is told with; a last line counts the others.
constexpr std::size_t kShownProblemLimit = 100;

// How a document is taken.
struct ApplyOptions {
    // A character file's one member goes into this member, its times moved to the target's clock:
    // each timed spell keeps its time left, each condition the time since it began, and the
    // character's age stays its age.
    std::optional<MemberNumber> intoMember;
    // `rosmer show`'s "file" part for the save written to (its name and size), which a document may
    // carry for reading.
    QJsonObject file;
};

// Writes what a document in `rosmer show`'s shape says into the document's block in memory. The
// document may hold any part of `show`'s: a key that is absent changes nothing. Every value that
// changes is checked by the rules the dialogs apply, and more strictly in one way: a number its field
// cannot hold is refused rather than cut to the field's low bits. Unknown keys, wrong types and member
// numbers outside 1 to 4 are refused; keys `show` prints for reading only (names from the catalogues,
// time left, a skill's level and mastery, the date's parts) are accepted when they agree with what is
// stored afterwards.
//
// Returns one line per problem (the first kShownProblemLimit, then one counting the rest), naming its JSON
// Pointer in `input` and why ("/members/1/might: 70000 does not fit a 16-bit field"); when there is any, the
// block is left as it was.
std::vector<Sentence> applyDocument(const QJsonObject &input, SaveDocument &document,
                                    const ApplyOptions &options = {});
