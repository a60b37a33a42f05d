#include "DocumentApplier.h"

#include "DocumentKeys.h"
#include "DocumentReader.h"
#include "File.h"
#include "JsonTextCheck.h"
#include "MemberApplier.h"
#include "PartyApplier.h"
#include "PathText.h"
#include "SaveDocument.h"

#include <QJsonDocument>

#include <algorithm>
#include <array>

namespace {

namespace Key = DocumentKey;

// The document as a whole: its party, its members and, for reading, its save's file. A character
// file's date is read first: its times are told against it.
class RootApplier : DocumentReader {
public:
    explicit RootApplier(ApplyState &state)
        : DocumentReader(state) {}

    std::vector<Sentence> run(const QJsonObject &input) {
        const Where root;
        const Lookup fields(input, m_keys.root);
        knownKeys(input, fields, root, m_keys.root);
        if (m_options.intoMember)
            readCharacterFileDate(input, root);
        if (fields.has(Entry::Party))
            PartyApplier(m_state).apply(fields[Entry::Party], root / Key::Party);
        if (fields.has(Entry::Members))
            MemberApplier(m_state).apply(fields[Entry::Members], root / Key::Members);
        if (fields.has(Entry::File)) {
            if (m_options.intoMember)
                problem(root / Key::File,
                        ROSMER_SENTENCE("DocumentProblem",
                                        "a character file carries nothing of its save's file"));
            else
                readOnlyFile(fields[Entry::File], root / Key::File);
        }
        // Keys shown for reading are told only when every value could be stored.
        if (m_state.problems.empty())
            return m_state.readOnlyProblems.told();
        return m_state.problems.told();
    }

private:
    // The save's "file" part, for reading only. The document's shape marks it so as a whole, but a
    // document may carry part of it: rather than the whole object, each key it gives is compared
    // with show's, by the file's own shape, which marks every key it holds for reading.
    void readOnlyFile(const QJsonValue &value, const Where &at) {
        const std::optional<QJsonObject> fields = object(value, at);
        if (!fields)
            return;
        const Lookup given(*fields, m_keys.file);
        if (knownKeys(*fields, given, at, m_keys.file))
            checkReadOnly(given, m_keys.file, at,
                          [&](std::size_t entry) { return m_options.file.value(m_keys.file[entry].key); });
    }

    // A character file's date: the clock its times are told against.
    void readCharacterFileDate(const QJsonObject &input, const Where &root) {
        const KeySet::Name &dateKey = m_keys.party[Entry::Date];
        const QJsonObject party = input.value(m_keys.root[Entry::Party].key).toObject();
        const QJsonValue date = party.value(dateKey.key);
        const Where partyAt = root / Key::Party;
        const Where at = partyAt / dateKey.text;
        const QString ticks = m_keys.date[Entry::Ticks].key;
        if (!date.isObject() || !date.toObject().contains(ticks)) {
            problem(at, ROSMER_SENTENCE("DocumentProblem",
                                        "a character file needs its save's date, for the times it carries"));
            return;
        }
        const Where ticksAt = at / Key::Ticks;
        const std::optional<std::int64_t> sourceNow = integer(date.toObject().value(ticks), ticksAt);
        if (sourceNow && FieldRule::kDateTicks.contains(*sourceNow))
            m_state.sourceNow = sourceNow;
        else if (sourceNow)
            problem(ticksAt, kCalendarTimeRule(*sourceNow).value());
        const QJsonArray members = input.value(m_keys.root[Entry::Members].key).toArray();
        if (members.size() != 1)
            problem(root / Key::Members,
                    ROSMER_SENTENCE("DocumentProblem", "a character file holds one member"));
    }
};

} // namespace

const Sentence kStandardInput = ROSMER_SENTENCE("FileError", "standard input");

Sentence documentTooLarge(const Sentence &name) {
    return ROSMER_SENTENCE("FileError", "%1: the document is larger than %2 MiB")
        .arg(name)
        .arg(std::to_string(kDocumentSizeLimit >> 20));
}

// Why text is no JSON, in words of the program's own (Qt's are English only).
Sentence jsonParseReason(const QJsonParseError &parsing) {
    switch (parsing.error) {
    case QJsonParseError::UnterminatedObject:
        return ROSMER_SENTENCE("FileError", "unterminated object");
    case QJsonParseError::MissingNameSeparator:
        return ROSMER_SENTENCE("FileError", "missing name separator");
    case QJsonParseError::UnterminatedArray:
        return ROSMER_SENTENCE("FileError", "unterminated array");
    case QJsonParseError::MissingValueSeparator:
        return ROSMER_SENTENCE("FileError", "missing value separator");
    case QJsonParseError::IllegalValue:
        return ROSMER_SENTENCE("FileError", "illegal value");
    case QJsonParseError::TerminationByNumber:
        return ROSMER_SENTENCE("FileError", "invalid termination by number");
    case QJsonParseError::IllegalNumber:
        return ROSMER_SENTENCE("FileError", "illegal number");
    case QJsonParseError::IllegalEscapeSequence:
        return ROSMER_SENTENCE("FileError", "invalid escape sequence");
    case QJsonParseError::IllegalUTF8String:
        return ROSMER_SENTENCE("FileError", "invalid UTF8 string");
    case QJsonParseError::UnterminatedString:
        return ROSMER_SENTENCE("FileError", "unterminated string");
    case QJsonParseError::MissingObject:
        return ROSMER_SENTENCE("FileError", "object is missing after a comma");
    case QJsonParseError::DeepNesting:
        return ROSMER_SENTENCE("FileError", "too deeply nested document");
    case QJsonParseError::DocumentTooLarge:
        return ROSMER_SENTENCE("FileError", "too large document");
    case QJsonParseError::GarbageAtEnd:
        return ROSMER_SENTENCE("FileError", "garbage at the end of the document");
    case QJsonParseError::NoError:
        break;
    }
    return parsing.errorString().toStdString();
}

QJsonObject parseDocument(const QByteArray &text, const Sentence &name) {
    const auto notAJsonDocument = [&](const Sentence &reason, std::size_t offset) {
        return FileError(ROSMER_SENTENCE("FileError", "%1: not a JSON document (%2 at byte %3)")
                             .arg(name)
                             .arg(reason)
                             .arg(std::to_string(offset)));
    };
    // Each object and list costs a parser far more than its few bytes of text; show's document holds
    // a few thousand.
    const JsonTextFindings found = checkJsonText(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), kDocumentContainerLimit);
    if (found.containers > kDocumentContainerLimit)
        throw FileError(ROSMER_SENTENCE("FileError", "%1: the document holds more than %2 objects and lists")
                            .arg(name)
                            .arg(std::to_string(kDocumentContainerLimit)));
    QJsonParseError parsing{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &parsing);
    if (parsing.error != QJsonParseError::NoError) {
        // A parser takes nothing but an object or a list as a whole document.
        const QByteArray trimmed = text.trimmed();
        if (!trimmed.startsWith('{') && !trimmed.startsWith('[') &&
            QJsonDocument::fromJson('[' + text + ']').array().size() == 1)
            throw FileError(ROSMER_SENTENCE("FileError", "%1: not a JSON object").arg(name));
        throw notAJsonDocument(jsonParseReason(parsing), static_cast<std::size_t>(parsing.offset));
    }
    if (!json.isObject())
        throw FileError(ROSMER_SENTENCE("FileError", "%1: not a JSON object").arg(name));
    if (found.loneSurrogateAt)
        throw notAJsonDocument(ROSMER_SENTENCE("FileError", "a lone surrogate"), *found.loneSurrogateAt);
    if (found.keyGivenTwice)
        throw FileError(ROSMER_SENTENCE("FileError", "%1: %2: the key is given twice in one object")
                            .arg(name)
                            .arg(*found.keyGivenTwice));
    return json.object();
}

QJsonObject readDocumentFile(const std::filesystem::path &path) {
    const auto file = FileSystem::native().openForReading(path, kDocumentSizeLimit);
    const std::vector<std::uint8_t> bytes = readWholeFile(*file, kDocumentSizeLimit);
    // Read where it lies, without a copy: a document may be 64 MiB.
    return parseDocument(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()),
                                                 static_cast<qsizetype>(bytes.size())),
                         utf8FromPath(path));
}

std::vector<Sentence> applyDocument(const QJsonObject &input, SaveDocument &document,
                                    const ApplyOptions &options) {
    const std::array<std::uint8_t, SaveDocument::kBlockSize> before = [&] {
        std::array<std::uint8_t, SaveDocument::kBlockSize> copy;
        std::copy(document.block().begin(), document.block().end(), copy.begin());
        return copy;
    }();
    ApplyState state{document, options, {}, {}, {}};
    std::vector<Sentence> problems = RootApplier(state).run(input);
    if (!problems.empty())
        document.setBlock(before);
    return problems;
}
