#include "CharacterFiles.h"

#include "BlockComparison.h"
#include "DocumentApplier.h"
#include "File.h"
#include "FilePicker.h"
#include "MessageBox.h"
#include "ProgramSettings.h"
#include "SaveArchive.h"
#include "SaveDocument.h"
#include "SaveJson.h"
#include "SentenceText.h"
#include "TranslatedPhrasing.h"
#include "Utf8Text.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QObject>
#include <QRegularExpression>

#include <array>
#include <filesystem>

namespace {

const QString kFolderKey = QStringLiteral("characterFileFolder");
// A box with more lines than this would not fit a small screen, and its buttons with it.
constexpr qsizetype kShownLines = 20;
constexpr std::string_view kTemporarySuffix = ".partial";

// The folder a character file last came from or went to while it still exists, else the home folder.
QString startFolder() {
    const QString folder = programSettings().value(kFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberFolderOf(const QString &file) {
    programSettings().setValue(kFolderKey, QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
}

QString filter() {
    return QObject::tr("Character files (*.json);;All files (*)");
}

std::filesystem::path pathOf(const QString &file) {
    return std::filesystem::path(QDir::toNativeSeparators(file).toStdU16String());
}

QString memberText(const SaveDocument &document, MemberNumber member) {
    const QString name = toQString(document.name(member));
    return name.isEmpty() ? QObject::tr("member %1").arg(member.number())
                          : QObject::tr("member %1 (%2)").arg(member.number()).arg(name);
}

// The member's name as a file name: characters that some platform's file names cannot hold become
// "_", and a name that leaves nothing is "character".
QString suggestedName(const SaveDocument &document, MemberNumber member) {
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = toQString(document.name(member)).replace(unfit, QStringLiteral("_")).trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("character");
    return name + QStringLiteral(".json");
}

// One a line, those beyond what a box can show counted at the end.
QString listed(const QStringList &lines) {
    if (lines.size() <= kShownLines)
        return lines.join(QLatin1Char('\n'));
    const auto rest = static_cast<int>(lines.size() - kShownLines);
    return lines.first(kShownLines).join(QLatin1Char('\n')) + QLatin1Char('\n') +
           QObject::tr("... and %n more", nullptr, rest);
}

QStringList linesOf(const std::vector<std::string> &texts) {
    QStringList lines;
    for (const std::string &text : texts)
        lines.append(toQString(text));
    return lines;
}

QStringList linesOf(const std::vector<Sentence> &sentences) {
    QStringList lines;
    for (const Sentence &sentence : sentences)
        lines.append(shownText(sentence));
    return lines;
}

// Whether the file is a save: the one open here (by its identity, whatever path names it) or any
// file holding a party block. A character file written over one would cost the player that save.
bool isSave(const std::filesystem::path &file, const SaveDocument &document) {
    FileSystem &files = FileSystem::native();
    const std::optional<FileIdentity> identity = files.identityOf(file);
    if (!identity)
        return false;
    if (identity == files.identityOf(document.path()))
        return true;
    try {
        const auto opened = files.openForReading(file, kSaveSizeLimit);
        return findEntry(*opened, kPartyEntryName).has_value();
    } catch (const FileError &) {
        // No regular file that can be read: the write says what keeps it from being replaced.
        return false;
    }
}

} // namespace

void exportCharacter(QWidget *parent, const SaveDocument &document, MemberNumber member) {
    const QString file = FilePicker::pickToSave(parent, QObject::tr("Export Character"), startFolder(),
                                                suggestedName(document, member), filter());
    if (file.isEmpty())
        return;
    rememberFolderOf(file);
    if (isSave(pathOf(file), document)) {
        MessageBox::warning(parent, QObject::tr("%1 is a save and was not written: a character file never "
                                                "takes the place of a save. Pick another file.")
                                        .arg(file));
        return;
    }
    // The text `rosmer show --member` prints.
    const QByteArray text =
        QJsonDocument(characterJson(document.view(), member)).toJson(QJsonDocument::Indented);
    try {
        writeFileAtomically(FileSystem::native(), pathOf(file),
                            std::span(reinterpret_cast<const std::uint8_t *>(text.constData()),
                                      static_cast<std::size_t>(text.size())),
                            WriteMode::Replace, kTemporarySuffix);
    } catch (const FileError &error) {
        // The message may name the temporary file the write went through.
        MessageBox::warning(parent,
                            QObject::tr("%1 was not written:\n\n%2").arg(file, shownText(error.message())));
    }
}

bool importCharacter(QWidget *parent, SaveDocument &document, MemberNumber member) {
    const QString file =
        FilePicker::pickToOpen(parent, QObject::tr("Import Character"), startFolder(), filter());
    if (file.isEmpty())
        return false;
    rememberFolderOf(file);
    QJsonObject character;
    try {
        character = readDocumentFile(pathOf(file));
    } catch (const FileError &error) {
        MessageBox::warning(parent, shownText(error.message()));
        return false;
    }

    const QString target = memberText(document, member);
    std::array<std::uint8_t, SaveDocument::kBlockSize> before;
    std::ranges::copy(document.block(), before.begin());
    ApplyOptions options;
    options.intoMember = member;
    // On any problem the block is left as it was.
    const std::vector<Sentence> problems = applyDocument(character, document, options);
    if (!problems.empty()) {
        MessageBox::warning(
            parent,
            QObject::tr("%1 was not imported into %2:\n\n%3").arg(file, target, listed(linesOf(problems))));
        return false;
    }

    std::vector<std::string> changes;
    for (const Difference &difference :
         compareBlocks(PartyBlockView(before), document.view(), TranslatedPhrasing()))
        changes.push_back(difference.text);
    if (changes.empty()) {
        MessageBox::information(
            parent, QObject::tr("%1 holds %2 as it is now: importing it changes nothing.").arg(file, target));
        return false;
    }
    if (!MessageBox::question(parent, QObject::tr("Import %1 into %2? This changes:\n\n%3\n\n"
                                                  "The save is written when you press OK.")
                                          .arg(file, target, listed(linesOf(changes))))) {
        document.setBlock(before);
        return false;
    }
    return true;
}
