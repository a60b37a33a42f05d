/*
 * Lists the backup copies of one save, newest first, each with where the party was, how the copy
 * differs from the save as it is now and why it was kept, and restores the chosen copy. reload()
 * is the single refresh: it rereads the save into m_saveNow, rebuilds m_entries from the store's
 * copies, and rebuilds the tree rows from m_entries, so a row number indexes m_entries directly.
 * Choosing another save, a restore, and a save that changed during a restore all end in reload();
 * selecting a row only shows that entry's prepared comparison.
 */
#include "BackupsDialog.h"

#include "Accessibility.h"
#include "BlockComparison.h"
#include "GameTime.h"
#include "MessageBox.h"
#include "PathText.h"
#include "SaveArchive.h"
#include "SaveComparison.h"
#include "SaveSlotList.h"
#include "SaveSnapshot.h"
#include "SentenceText.h"
#include "SystemTime.h"
#include "TranslatedPhrasing.h"
#include "Utf8Text.h"
#include "WriteBack.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {
QString fileName(const std::filesystem::path &path) {
    return QString::fromStdU16String(path.filename().u16string());
}

// Where the party was when the copy was taken, from the copy itself: its date in the game, as the
// save list shows a slot's, and the save's name, so that copies can be told apart by more than the
// hour they were made.
QString whereThePartyWas(FileSystem &fileSystem, const std::filesystem::path &copy, const Phrasing &words) {
    std::optional<GameTime> time;
    std::string saveName;
    try {
        const SaveSnapshot snapshot = SaveSnapshot::read(fileSystem, copy);
        time = snapshot.block().gameTime();
        saveName = snapshot.saveName();
    } catch (const FileError &) {
    }
    QStringList parts{toQString(inGameText(time, words))};
    if (!saveName.empty())
        parts << toQString(saveName);
    return parts.join(QStringLiteral(" · "));
}
} // namespace

QString BackupsDialog::keptAs(const BackupCopy &copy) {
    QStringList marks;
    // Both marks may apply, joined with a comma; a copy with neither leaves the column empty.
    if (copy.firstCopy)
        marks << tr("first copy");
    if (copy.startOfDay)
        marks << tr("start of day");
    return marks.join(QStringLiteral(", "));
}

BackupsDialog::BackupsDialog(std::filesystem::path save, BackupStore backups, FileSystem &fileSystem,
                             QWidget *parent)
    : QDialog(parent)
    , m_save(std::move(save))
    , m_backups(std::move(backups))
    , m_fileSystem(fileSystem)
    , m_saves(new QComboBox(this))
    , m_list(new QTreeWidget(this))
    , m_none(new QLabel(tr("No backups of this save yet."), this))
    , m_comparison(new QPlainTextEdit(this))
    , m_status(new QLabel(this))
    , m_restore(new QPushButton(tr("Restore"), this)) {
    // The save asked for, and every other save of its folder with copies: one whose file is gone
    // is reached only from here, since the save list shows existing files.
    const std::string asked = utf8FromPath(m_save.filename());
    std::vector<std::string> names = m_backups.savesWithCopies(m_save.parent_path());
    if (std::find(names.begin(), names.end(), asked) == names.end())
        names.insert(std::upper_bound(names.begin(), names.end(), asked), asked);
    auto *saveLabel = new QLabel(tr("&Save:"), this);
    labelControl(saveLabel, m_saves);
    m_saves->setObjectName("save");
    for (const std::string &name : names)
        m_saves->addItem(toQString(name));
    // The signals are connected below, after this call, so choosing the first save does not call
    // showSave; the constructor's reload() does the first fill instead.
    m_saves->setCurrentIndex(
        m_saves->findText(toQString(asked), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    setWindowTitle(tr("Backups of %1").arg(fileName(m_save)));

    auto *listLabel = new QLabel(tr("&Backups, newest first:"), this);
    labelControl(listLabel, m_list);
    m_list->setObjectName("backups");
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("Copy"), tr("Differences from the save now"), tr("Kept as")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    // Only the differences column stretches; fitColumns sizes the copy column, and the last
    // section must not stretch as well.
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The copies' rows keep their start (the date in the game) and end (when the copy was taken).
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_none->setObjectName("none");

    auto *comparisonLabel =
        new QLabel(tr("&What restoring the selected copy changes (the save now → the copy):"), this);
    labelControl(comparisonLabel, m_comparison);
    m_comparison->setObjectName("comparison");
    m_comparison->setReadOnly(true);
    m_comparison->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_status->setObjectName("status");

    m_restore->setObjectName("restore");
    m_restore->setEnabled(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_restore, QDialogButtonBox::ActionRole);

    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(saveLabel);
    saveRow->addWidget(m_saves);
    saveRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(saveRow);
    layout->addWidget(listLabel);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_none);
    layout->addWidget(comparisonLabel);
    layout->addWidget(m_comparison, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    connect(m_saves, &QComboBox::currentIndexChanged, this, &BackupsDialog::showSave);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &BackupsDialog::showSelected);
    connect(m_restore, &QPushButton::clicked, this, &BackupsDialog::restoreSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    reload();
}

BackupsDialog::~BackupsDialog() = default;

QString BackupsDialog::localTime(std::chrono::system_clock::time_point time) {
    return localDateTime(time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void BackupsDialog::reload() {
    // The selected copy is remembered by its path, since the rows and m_entries are rebuilt below
    // and their order may shift.
    const std::optional<std::filesystem::path> selected =
        selectedRow() >= 0 ? std::optional(m_entries[static_cast<std::size_t>(selectedRow())].copy.path)
                           : std::nullopt;

    // Against what the save holds now: nothing, something unreadable, no save, or a save.
    QString nowProblem;
    try {
        m_saveNow = SaveOnDisk::read(m_fileSystem, m_save);
        if (!m_saveNow.exists)
            nowProblem = tr("The save file is missing.");
        else
            (void)SaveSnapshot::fromBytes(m_saveNow.bytes, utf8FromPath(m_save));
    } catch (const NotASaveError &) {
        // Unlike in the FileError case below, m_saveNow is not reset here.
        nowProblem = tr("The save now is not a valid save game file.");
    } catch (const FileError &error) {
        m_saveNow = {};
        nowProblem = shownText(error.message());
    }

    m_entries.clear();
    const TranslatedPhrasing words;
    for (BackupCopy &copy : m_backups.copiesOf(m_save)) {
        Entry entry{std::move(copy), {}, {}};
        try {
            if (!nowProblem.isEmpty()) {
                (void)SaveSnapshot::read(m_fileSystem, entry.copy.path);
                entry.summary = entry.comparison = nowProblem;
            } else {
                // The whole file, as Restore would put it back: party data, the save's name and the rest.
                BytesFile now(m_saveNow.bytes);
                const auto old = m_fileSystem.openForReading(entry.copy.path, kSaveSizeLimit);
                // compareSaves receives the current bytes through a BytesFile, and the copy opened
                // with the same size limit as any save.
                const std::vector<Difference> differences =
                    compareSaves(now, *old, utf8FromPath(m_save), utf8FromPath(entry.copy.path), words);
                entry.summary = differences.empty() ? tr("Same as the save now")
                                                    : toQString(summarizeDifferences(differences, words));
                QStringList lines;
                for (const Difference &difference : differences)
                    lines << toQString(difference.text);
                // When there are no differences, the detail pane repeats the summary instead of
                // staying blank.
                entry.comparison = differences.empty() ? entry.summary : lines.join('\n');
            }
        } catch (const NotASaveError &) {
            entry.summary = entry.comparison = tr("Not a valid save game file.");
        } catch (const FileError &error) {
            entry.summary = entry.comparison = shownText(error.message());
        }
        m_entries.push_back(std::move(entry));
    }

    m_list->clear();
    for (const Entry &entry : m_entries) {
        const QString taken = tr("taken %1").arg(localTime(entry.copy.takenAt));
        auto *row = new QTreeWidgetItem(
            {whereThePartyWas(m_fileSystem, entry.copy.path, words) + QStringLiteral(" · ") + taken,
             entry.summary, keptAs(entry.copy)});
        // The first column elides its middle, so the tooltip carries the whole text.
        row->setToolTip(0, row->text(0));
        m_list->addTopLevelItem(row);
    }
    fitColumns();
    // An empty list is hidden and the "No backups" label is shown in its place, and the other way
    // round.
    m_list->setVisible(!m_entries.empty());
    m_none->setVisible(m_entries.empty());
    // The copy chosen before stays chosen; otherwise the newest is, so its comparison shows at once
    // and the arrow keys start from it.
    int current = m_entries.empty() ? -1 : 0;
    for (std::size_t row = 0; row < m_entries.size(); ++row)
        if (selected && m_entries[row].copy.path == *selected)
            current = static_cast<int>(row);
    if (current >= 0)
        m_list->setCurrentItem(m_list->topLevelItem(current));
    // Called directly so that the Restore button and the pane are set even when no row gets
    // selected, as with an empty list.
    showSelected();
}

// The list asks for room for every header whole beside the copies' rows whole; where the screen has
// less, the copy column gives way, never a header.
void BackupsDialog::fitColumns() {
    constexpr int kLeast = 760;
    QHeaderView *header = m_list->header();
    m_list->resizeColumnToContents(0);
    m_list->resizeColumnToContents(2);
    // Column 1 stretches, so its header's size hint, not its current size, is what it needs to
    // show its header whole.
    const int others = header->sectionSizeHint(1) + header->sectionSize(2);
    const int frame =
        2 * m_list->frameWidth() + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    // The screen's width less the dialog's margins, and as much again for the window's own frame.
    const QMargins margins = layout()->contentsMargins();
    const int room = screen()->availableGeometry().width() - 2 * (margins.left() + margins.right());
    const int wanted = std::max(kLeast, header->sectionSize(0) + others + frame);
    m_list->setMinimumWidth(std::min(wanted, room));
    // For example, with a copy column of 600, others of 300, a frame of 20 and room of 800: wanted
    // is max(760, 920) = 920, the minimum width becomes 800, and the copy column shrinks to
    // min(600, 800 − 300 − 20) = 480, with its middle elided.
    header->resizeSection(0, std::min(header->sectionSize(0), m_list->minimumWidth() - others - frame));
}

void BackupsDialog::showSave(int index) {
    // A combo box with no current item reports −1, and there is no save to show then.
    if (index < 0)
        return;
    // Only file names are listed, so the chosen save lies in the same folder as the current one.
    m_save = m_save.parent_path() / pathFromUtf8(m_saves->itemText(index).toStdString());
    setWindowTitle(tr("Backups of %1").arg(fileName(m_save)));
    // A message from an earlier restore refers to the previous save, so it is cleared.
    m_status->clear();
    reload();
}

int BackupsDialog::selectedRow() const {
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    // Selection is single, so the first selected item is the only one, and its top-level index
    // equals its index in m_entries.
    return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.first());
}

void BackupsDialog::showSelected() {
    const int row = selectedRow();
    m_restore->setEnabled(row >= 0);
    m_comparison->setPlainText(row >= 0 ? m_entries[static_cast<std::size_t>(row)].comparison : QString());
}

void BackupsDialog::restoreSelected() {
    const int row = selectedRow();
    if (row < 0)
        return;
    // Copied rather than referenced, because reload() below replaces m_entries while the loop
    // still uses the copy.
    const BackupCopy copy = m_entries[static_cast<std::size_t>(row)].copy;
    const QString taken = localTime(copy.takenAt);
    m_status->clear();
    // Asked again, with the comparison shown anew, as long as the save keeps changing under us.
    QString question = tr("Restore the copy of %1? The save as it is now is backed up first.").arg(taken);
    for (;;) {
        // Either the user's answer or writeAllowedWhileGameRuns may end the attempt, and both are
        // asked again on each round.
        if (!MessageBox::question(this, question) || !writeAllowedWhileGameRuns(this, m_save))
            return;
        // m_saveNow, the bytes the comparison on screen was made from, is passed along with the
        // copy's path.
        const RestoreResult result = restoreBackup(m_fileSystem, m_backups, m_save, copy.path, m_saveNow);
        switch (result.outcome) {
        // reload() rereads the save and redoes every comparison, so the next question is answered
        // against the current differences. The loop repeats until the restore is refused, done or
        // declined.
        case RestoreOutcome::SaveChanged:
            reload();
            question = tr("The save changed since its copies were compared; the comparison now shows what "
                          "it holds. Restore the copy of %1 anyway? The save as it is now is backed up "
                          "first.")
                           .arg(taken);
            continue;
        case RestoreOutcome::Refused:
            MessageBox::warning(this, shownText(result.message));
            // After the warning, reload() shows the save and its copies as they now are.
            reload();
            return;
        case RestoreOutcome::Restored:
            // The status line is set before reload(), which leaves it alone, so the message stays
            // under the refreshed list.
            m_status->setText(tr("The copy of %1 was restored.").arg(taken));
            reload();
            return;
        }
    }
}
