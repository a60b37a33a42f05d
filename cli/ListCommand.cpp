/*
 * Lists the save slots of a game folder, in the order listSaveSlots gives them, either as
 * tab-separated text for people or as one indented JSON array for scripts. runList checks the
 * folder first and then formats each slot; savedText gives both forms the same timestamp text.
 */
#include "ListCommand.h"

#include "ConsoleOutput.h"
#include "DocumentKeys.h"
#include "FieldKey.h"
#include "PartyLayout.h"
#include "PathText.h"
#include "SaveCommands.h"
#include "SaveSlotList.h"
#include "SystemTime.h"
#include "UserWords.h"
#include "Utf8Text.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <system_error>

namespace {

namespace Key = DocumentKey;

QString text(std::string_view key) {
    return toQString(key);
}

// ISO 8601 in local time with its offset from UTC, to the second: read alike by people and scripts.
QString savedText(const std::optional<std::chrono::system_clock::time_point> &time) {
    // A slot with no known save time gives an empty string. slotJson turns that into JSON null,
    // and the text form prints it as an empty last column.
    if (!time)
        return {};
    const QDateTime local = localDateTime(*time);
    // Converting to a fixed offset equal to the local one keeps the same moment but makes ISODate
    // write the offset with it, as in +02:00.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QJsonObject slotJson(const SaveSlot &slot) {
    const QString saved = savedText(slot.saved);
    // A missing game time or save time becomes JSON null rather than a missing key, so every slot
    // object has the same keys.
    return {{text(Key::Slot), slot.slot},
            {text(Key::File), toQString(utf8FromPath(slot.path.filename()))},
            {text(Key::SaveName), toQString(slot.saveName)},
            {toQString(fieldKey(PartyField::GameTime.name)),
             slot.gameTime ? QJsonValue(QJsonObject{{text(Key::Ticks), qint64{*slot.gameTime}},
                                                    {text(Key::Text), toQString(inGameText(slot.gameTime))}})
                           : QJsonValue()},
            {text(Key::Saved), saved.isEmpty() ? QJsonValue() : QJsonValue(saved)}};
}

} // namespace

int runList(const std::filesystem::path &folder, bool json, std::ostream &out, std::ostream &errors) {
    std::error_code error;
    // With an error_code this never throws. A missing path, an unreadable path and a plain file
    // all end here with status 2.
    if (!std::filesystem::is_directory(folder, error)) {
        errors << commandLineText(QT_TRANSLATE_NOOP("CommandLine", "rosmer: no such game folder: %1"),
                                  {utf8FromPath(folder)})
               << '\n';
        return kTroubleStatus;
    }
    const std::vector<SaveSlot> found = listSaveSlots(folder);
    if (json) {
        QJsonArray list;
        for (const SaveSlot &slot : found)
            list.append(slotJson(slot));
        out << QJsonDocument(list).toJson(QJsonDocument::Indented).toStdString();
        return 0;
    }
    // Names are escaped so that a control character in a file or save name cannot break the tab
    // and line layout. The game time is worded in the user's language.
    for (const SaveSlot &slot : found)
        out << slot.slot << '\t' << withControlsEscaped(utf8FromPath(slot.path.filename())) << '\t'
            << withControlsEscaped(slot.saveName) << '\t' << inGameText(slot.gameTime, userWords()) << '\t'
            << savedText(slot.saved).toStdString() << '\n';
    return 0;
}
