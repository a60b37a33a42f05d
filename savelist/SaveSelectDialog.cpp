/*
 * The save selection window: a Path box, a sortable list of the save slots found in that folder,
 * and buttons to open a slot, show backups, cancel or show About. Every change of the folder text
 * rebuilds the list, updates the box's tooltip and looks again whether the game runs. Rebuilding
 * the list also works out which saves of the folder have backup copies, and that decides whether
 * Backups is enabled. Opening goes through SaveOpener and then a dialog made by m_editorFactory. A
 * timer and activation events keep the running-game notice current while the window shows.
 */
#include "SaveSelectDialog.h"

#include "AboutDialog.h"
#include "Accessibility.h"
#include "BackupsDialog.h"
#include "FolderBox.h"
#include "FolderHistory.h"
#include "FolderPicker.h"
#include "GameProcesses.h"
#include "MessageBox.h"
#include "PartyDataDialog.h"
#include "PathText.h"
#include "ProgramPictures.h"
#include "SaveDocument.h"
#include "SaveListOrder.h"
#include "SaveOpener.h"
#include "SentenceText.h"
#include "SlotRow.h"
#include "TranslatedPhrasing.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// System menu commands must lie below 0xF000 and keep the low four bits clear.
constexpr UINT kAboutCommand = 0x0010;
#endif

// How often the watch looks for the game, and also how old a look may be before an activation
// looks again.
constexpr std::chrono::milliseconds kGameWatchInterval{2000};

// Converted through UTF-16, which std::filesystem::path accepts on every platform.
std::filesystem::path toPath(const QString &text) {
    return std::filesystem::path(text.toStdU16String());
}

// The last used folder when it still exists, else the first installation found, else an empty
// folder.
QString startFolder(const std::vector<Installation> &installations) {
    const QString lastUsed = FolderHistory::lastUsed();
    if (!lastUsed.isEmpty() || installations.empty())
        return lastUsed;
    return QString::fromStdString(installations.front().folder);
}

// The direction a column is first sorted in from the Sort by box: names A to Z and slots from the
// first, dates from the newest.
Qt::SortOrder naturalOrder(int column) {
    return column == SlotRow::InGameColumn || column == SlotRow::SavedColumn ? Qt::DescendingOrder
                                                                             : Qt::AscendingOrder;
}

} // namespace

// Starts on the folder startFolder chooses and offers the installations in the Path box.
SaveSelectDialog::SaveSelectDialog(const std::vector<Installation> &installations, QWidget *parent)
    : SaveSelectDialog(startFolder(installations), installations, parent) {}

// Starts on the given folder, with no installations in the Path box.
SaveSelectDialog::SaveSelectDialog(const QString &folder, QWidget *parent)
    : SaveSelectDialog(folder, {}, parent) {}

// The default factory makes the party data dialog; setEditorFactory can replace it before a slot
// is opened.
SaveSelectDialog::SaveSelectDialog(const QString &folder, const std::vector<Installation> &installations,
                                   QWidget *parent)
    : QDialog(parent)
    , m_editorFactory([](std::unique_ptr<SaveDocument> document, QWidget *owner) -> std::unique_ptr<QDialog> {
        return std::make_unique<PartyDataDialog>(std::move(document), owner);
    }) {
    setWindowTitle(tr("rosmer"));
    setWindowIcon(programIcon());

    auto *banner = new QLabel(this);
    banner->setPixmap(bannerPicture());
    banner->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    // Stretch factor 1 gives the slot group the height the window gains when resized.
    layout->addWidget(makeSlotGroup(installations), 1);
    layout->addLayout(makeButtons());

    // Selects the entry holding exactly this folder, or no entry (-1) for one not in the box. The
    // text is then set either way, so an unlisted folder still shows.
    m_folder->setCurrentIndex(m_folder->entryOf(folder));
    m_folder->setEditText(folder);
    // Called by hand because connectControls runs last, so the setEditText above triggers none of
    // these.
    refreshSlots();
    describeFolder();
    showWhetherGameRuns();
    connectControls();
}

QGroupBox *SaveSelectDialog::makeSlotGroup(const std::vector<Installation> &installations) {
    auto *group = new QGroupBox(tr("Select Savegame:"), this);
    auto *pathLabel = new QLabel(tr("Path:"), group);
    m_folder = new FolderBox(group);
    m_folder->setObjectName("path");
    m_folder->lineEdit()->setObjectName("folder");
    labelControl(pathLabel, m_folder);
    // The line edit gets the box's accessible name, so it is announced the same way as the box.
    nameControl(m_folder->lineEdit(), m_folder->accessibleName());
    for (const Installation &installation : installations)
        m_folder->addInstallation(QString::fromStdString(installation.folder),
                                  shownText(installation.foundIn));
    // Added after the installations: setUsedFolders keeps the first m_installations entries and
    // replaces only those after them.
    m_folder->setUsedFolders(FolderHistory::folders());
    m_browseButton = new QPushButton(tr("Browse..."), group);
    m_browseButton->setObjectName("browse");

    m_gameRunning = new QLabel(tr("Thornreach VII is running. Close it before changing a save, or it may "
                                  "overwrite your changes."),
                               group);
    m_gameRunning->setObjectName("gameRunning");
    m_gameRunning->setWordWrap(true);
    // Stays hidden until showWhetherGameRuns finds the game running.
    m_gameRunning->setHidden(true);
    nameControl(m_gameRunning, m_gameRunning->text());

    m_slotList = new QTreeWidget(group);
    m_slotList->setObjectName("slots");
    nameControl(m_slotList, tr("Savegames"));
    m_slotList->setColumnCount(SlotRow::ColumnCount);
    // The same labels head the columns and fill the Sort by box, so an index in the box is a
    // column number.
    const QStringList headers{tr("Savegame"), tr("Name"), tr("In game"), tr("Saved")};
    m_slotList->setHeaderLabels(headers);
    m_slotList->header()->setSectionsMovable(false);
    m_slotList->setRootIsDecorated(false);
    m_slotList->setItemsExpandable(false);
    m_slotList->setUniformRowHeights(true);
    m_slotList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_slotList->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *sortLabel = new QLabel(tr("S&ort by:"), group);
    m_sortBy = new QComboBox(group);
    m_sortBy->setObjectName("sortBy");
    m_sortBy->addItems(headers);
    labelControl(sortLabel, m_sortBy);
    // remembered has already checked the column against ColumnCount, so it is valid both as a box
    // index and as a sort column.
    const SaveListOrder order = SaveListOrder::remembered(SlotRow::ColumnCount);
    m_sortBy->setCurrentIndex(order.column);
    m_slotList->header()->setSortIndicator(order.column, order.order);
    // Turned on before any row is added, so rows added later by refreshSlots are placed in the
    // remembered order.
    m_slotList->setSortingEnabled(true);
    // With the sort indicator shown, which the headers need room for.
    fitColumns();
    auto *sortRow = new QHBoxLayout;
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(m_sortBy);
    sortRow->addStretch(1);

    auto *groupLayout = new QGridLayout(group);
    groupLayout->addWidget(pathLabel, 0, 0);
    groupLayout->addWidget(m_folder, 0, 1);
    groupLayout->addWidget(m_browseButton, 0, 2);
    groupLayout->addWidget(m_gameRunning, 1, 0, 1, 3);
    groupLayout->addLayout(sortRow, 2, 0, 1, 3);
    groupLayout->addWidget(m_slotList, 3, 0, 1, 3);
    return group;
}

QHBoxLayout *SaveSelectDialog::makeButtons() {
    m_openButton = new QPushButton(tr("Open"), this);
    m_openButton->setObjectName("open");
    // As the default button, Enter opens the selected slot from anywhere in the dialog, including
    // the Path box, which inserts nothing on Enter.
    m_openButton->setDefault(true);
    m_backupsButton = new QPushButton(tr("Backups..."), this);
    m_backupsButton->setObjectName("backups");
    // enableBackups turns it on once a slot is selected or the folder has saves with copies.
    m_backupsButton->setEnabled(false);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName("cancel");
    m_aboutButton = new QPushButton(tr("About..."), this);
    m_aboutButton->setObjectName("about");

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_backupsButton);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_aboutButton);
    return buttons;
}

void SaveSelectDialog::connectControls() {
    // editTextChanged fires on each keystroke, so every edit relists the folder, retitles the box
    // and looks for the game.
    connect(m_folder, &QComboBox::editTextChanged, this, &SaveSelectDialog::refreshSlots);
    connect(m_folder, &QComboBox::editTextChanged, this, &SaveSelectDialog::describeFolder);
    connect(m_folder, &QComboBox::editTextChanged, this, &SaveSelectDialog::showWhetherGameRuns);
    // Choosing an entry refreshes the list even when it changes no text.
    connect(m_folder, &QComboBox::activated, this, &SaveSelectDialog::refreshSlots);
    connect(m_browseButton, &QPushButton::clicked, this, &SaveSelectDialog::browseForFolder);
    // Only the double-click: Enter in the list already reaches the default button, Open.
    connect(m_slotList, &QTreeWidget::itemDoubleClicked, this, &SaveSelectDialog::openSelectedSlot);
    connect(m_openButton, &QPushButton::clicked, this, &SaveSelectDialog::openSelectedSlot);
    // Selection changes decide, together with the copies found, whether Backups can be pressed.
    connect(m_slotList, &QTreeWidget::itemSelectionChanged, this, &SaveSelectDialog::enableBackups);
    connect(m_sortBy, &QComboBox::activated, this, &SaveSelectDialog::sortBy);
    // A header click and the Sort by box both end here, so either way of sorting is shown in the
    // box and stored.
    connect(m_slotList->header(), &QHeaderView::sortIndicatorChanged, this,
            &SaveSelectDialog::followSortIndicator);
    connect(m_backupsButton, &QPushButton::clicked, this, &SaveSelectDialog::showBackups);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_aboutButton, &QPushButton::clicked, this, &SaveSelectDialog::showAbout);
    // The game starts and ends while the window is open: looked at now and then while it shows,
    // and whenever the player comes back to it.
    m_gameWatch.setInterval(kGameWatchInterval);
    // Only the interval and handler are set here; showEvent starts the timer and hideEvent stops
    // it.
    connect(&m_gameWatch, &QTimer::timeout, this, &SaveSelectDialog::showWhetherGameRuns);
}

SaveSelectDialog::~SaveSelectDialog() = default;

void SaveSelectDialog::setEditorFactory(EditorFactory factory) {
    m_editorFactory = std::move(factory);
}

void SaveSelectDialog::setBackupStore(BackupStore backups) {
    // A new store may hold other copies, so the saves with copies are worked out again at once.
    m_backups = std::move(backups);
    findSavesWithCopies();
}

void SaveSelectDialog::refreshSlots() {
    // Rows hold indexes into m_slots, so they are removed before m_slots is replaced.
    m_slotList->clear();
    const std::filesystem::path folder = toPath(m_folder->currentText());
    m_slots = listSaveSlots(folder);
    // An empty folder has no Saves folder, which leaves findSavesWithCopies with nothing to look
    // in.
    m_savesFolder = folder.empty() ? std::filesystem::path() : savesFolder(folder);
    const TranslatedPhrasing words;
    for (std::size_t index = 0; index < m_slots.size(); ++index)
        m_slotList->addTopLevelItem(new SlotRow(m_slots[index], index, words));
    // Selecting the newest row comes after all rows exist; copies are looked up again because the
    // folder may have changed.
    selectNewest();
    findSavesWithCopies();
}

// The save written last is the one a player most often goes on with: selected, so Enter opens it.
void SaveSelectDialog::selectNewest() {
    SlotRow *newest = nullptr;
    for (int row = 0; row < m_slotList->topLevelItemCount(); ++row) {
        auto *candidate = static_cast<SlotRow *>(m_slotList->topLevelItem(row));
        // Strictly greater: among equal saved keys the first row in the current order wins. With
        // no rows, newest stays null and no item is made current.
        if (!newest || candidate->savedKey() > newest->savedKey())
            newest = candidate;
    }
    m_slotList->setCurrentItem(newest);
    if (newest)
        m_slotList->scrollToItem(newest);
}

const SaveSlot *SaveSelectDialog::selectedSlot() const {
    const QList<QTreeWidgetItem *> selected = m_slotList->selectedItems();
    // Only the first selected item is used; the list allows single selection only.
    return selected.isEmpty() ? nullptr : &m_slots.at(static_cast<SlotRow *>(selected.first())->index());
}

// From the keyboard: the chosen column in the direction it is usually read.
void SaveSelectDialog::sortBy(int column) {
    // setSortIndicator emits sortIndicatorChanged, which followSortIndicator takes up to update
    // the box and store the order.
    m_slotList->header()->setSortIndicator(column, naturalOrder(column));
}

// However the order was chosen (the box, a click on a header), the box shows it and it is kept.
void SaveSelectDialog::followSortIndicator(int column, Qt::SortOrder order) {
    // A column outside the list is neither shown in the box nor stored.
    if (column < 0 || column >= SlotRow::ColumnCount)
        return;
    m_sortBy->setCurrentIndex(column);
    SaveListOrder{column, order}.remember();
}

// Every column as wide as the longest thing it shows (a date in the game, a time in the system's
// short format) and the list as wide as its columns, so that it never scrolls sideways.
void SaveSelectDialog::fitColumns() {
    const QFontMetrics metrics(m_slotList->font());
    constexpr int kPadding = 16;
    const auto fitting = [&](int column, const QString &widest) {
        // Never narrower than the header needs; fitColumns runs after the sort indicator is on, so
        // this includes its room.
        return std::max(m_slotList->header()->sectionSizeHint(column),
                        metrics.horizontalAdvance(widest) + kPadding);
    };
    const int widths[] = {
        std::max(90, fitting(SlotRow::FileColumn, QStringLiteral("save000.qel"))),
        std::max(229, fitting(SlotRow::NameColumn, QString())),
        fitting(SlotRow::InGameColumn, QString::fromStdString(dateText({12, 59, 27, 8, 1172}))),
        fitting(SlotRow::SavedColumn,
                QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(22, 59, 59)),
                                           QLocale::ShortFormat)),
    };
    int total = 0;
    for (int column = 0; column < SlotRow::ColumnCount; ++column) {
        m_slotList->setColumnWidth(column, widths[column]);
        total += widths[column];
    }
    // The vertical scroll bar's width is added, so a bar appearing never forces horizontal
    // scrolling.
    m_slotList->setMinimumWidth(
        total + 2 * m_slotList->frameWidth() +
        m_slotList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_slotList));
}

void SaveSelectDialog::findSavesWithCopies() {
    // An empty saves folder has no copies to look up.
    m_savesWithCopies =
        m_savesFolder.empty() ? std::vector<std::string>() : m_backups.savesWithCopies(m_savesFolder);
    enableBackups();
}

// A save whose file is gone has no slot to select, but its copies can still be restored.
void SaveSelectDialog::enableBackups() {
    // Either condition is enough; showBackups then prefers the selected save over the first save
    // with copies.
    m_backupsButton->setEnabled(!m_slotList->selectedItems().isEmpty() || !m_savesWithCopies.empty());
}

void SaveSelectDialog::showWhetherGameRuns() {
    const QString folder = m_folder->currentText();
    // An empty folder hides the notice without asking isGameRunning.
    m_gameRunning->setVisible(!folder.isEmpty() && isGameRunning(toPath(folder)));
    // Timing each look lets showWhetherGameRunsUnlessFresh skip a repeat.
    m_sinceGameLook.start();
}

// A look younger than the watch's interval stands, as it does between two of the watch's: the window
// shown and activated right after it was made (as at start) does not read every process again.
void SaveSelectDialog::showWhetherGameRunsUnlessFresh() {
    // The timer is invalid before any look. Example: activated 500 ms after a look,
    // hasExpired(2000) is false, so no new look is made.
    if (!m_sinceGameLook.isValid() || m_sinceGameLook.hasExpired(kGameWatchInterval.count()))
        showWhetherGameRuns();
}

void SaveSelectDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    showWhetherGameRunsUnlessFresh();
    // Looks again every kGameWatchInterval while the window shows.
    m_gameWatch.start();
#ifdef Q_OS_WIN
    // extendSystemMenu guards itself, so only the first show adds to the menu.
    extendSystemMenu();
#endif
}

void SaveSelectDialog::hideEvent(QHideEvent *event) {
    // Stopped so that a hidden window reads no processes.
    m_gameWatch.stop();
    QDialog::hideEvent(event);
}

void SaveSelectDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // Only becoming the active window triggers a look; losing activation does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showWhetherGameRunsUnlessFresh();
}

// The box itself tells where the folder it holds was found, as that folder's entry does.
void SaveSelectDialog::describeFolder() {
    // An exact, case-sensitive match: a typed folder that is in no entry gets an empty tooltip and
    // description.
    const int entry = m_folder->entryOf(m_folder->currentText());
    const QString foundIn = entry < 0 ? QString() : m_folder->foundIn(entry);
    m_folder->setToolTip(foundIn);
    m_folder->setAccessibleDescription(foundIn);
}

void SaveSelectDialog::openSelectedSlot() {
    const SaveSlot *slot = selectedSlot();
    if (!slot)
        return;

    SaveOpener opened = SaveOpener::open(this, slot->path);
    // A file that is not a save closes the selection as Rejected with exit status 1. A file error
    // only shows its warning, and the window stays open for another choice.
    if (opened.outcome == SaveOpener::Outcome::NotASave) {
        m_exitStatus = 1;
        done(QDialog::Rejected);
        return;
    }
    if (opened.outcome != SaveOpener::Outcome::Opened)
        return;
    // Remembered only after a successful open, and offered in the box at once.
    rememberFolder(m_folder->currentText());
    auto document = std::move(opened.document);

    // The editor is owned here and destroyed as soon as exec returns.
    const std::unique_ptr<QDialog> editor = m_editorFactory(std::move(document), this);
    editor->exec();
}

void SaveSelectDialog::showBackups() {
    std::filesystem::path save;
    // The selected slot first; otherwise the first save with copies, whose file may be gone.
    if (const SaveSlot *slot = selectedSlot())
        save = slot->path;
    else if (!m_savesWithCopies.empty())
        save = m_savesFolder / pathFromUtf8(m_savesWithCopies.front());
    else
        return;
    {
        // The inner scope ends the dialog before the list is rebuilt; save takes the save the
        // dialog's Save box ended on.
        BackupsDialog backups(save, m_backups, FileSystem::native(), this);
        backups.exec();
        save = backups.save();
    }
    // A restore may have replaced, or brought back, the file of the save shown last.
    refreshSlots();
    // Matches file names case-insensitively and makes each matching row current, the last match
    // winning. With no match, the newest row chosen by refreshSlots stays selected.
    const QString shown = QString::fromStdU16String(save.filename().u16string());
    for (int row = 0; row < m_slotList->topLevelItemCount(); ++row) {
        auto *item = static_cast<SlotRow *>(m_slotList->topLevelItem(row));
        if (shown.compare(QString::fromStdString(m_slots.at(item->index()).fileName), Qt::CaseInsensitive) ==
            0)
            m_slotList->setCurrentItem(item);
    }
}

// Offered in the drop-down at once, not only from the next start.
void SaveSelectDialog::rememberFolder(const QString &folder) {
    FolderHistory::remember(folder);
    // The box is refilled from the stored history, so only folders that still exist are listed.
    m_folder->setUsedFolders(FolderHistory::folders());
}

void SaveSelectDialog::browseForFolder() {
    const QString typed = m_folder->currentText();
    // The picker starts in the typed folder when that is a directory, and in the home folder
    // otherwise.
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QDir::homePath();
    const QString folder = FolderPicker::pick(this, tr("Select your QEL Folder:"), start);
    if (folder.isEmpty())
        return;
    rememberFolder(folder);
    // Setting the same text would not emit editTextChanged, so the list is refreshed directly.
    if (folder == typed)
        refreshSlots();
    else
        m_folder->setEditText(folder);
}

void SaveSelectDialog::showAbout() {
    AboutDialog about(this);
    about.exec();
}

#ifdef Q_OS_WIN
void SaveSelectDialog::extendSystemMenu() {
    if (m_systemMenuExtended)
        return;
    // Set before the menu is fetched, so a window without a system menu is not asked again.
    m_systemMenuExtended = true;
    // FALSE fetches the window's own menu for changing instead of restoring the default one.
    if (HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE)) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, kAboutCommand,
                    reinterpret_cast<LPCWSTR>(tr("&About rosmer...").utf16()));
    }
}

bool SaveSelectDialog::nativeEvent(const QByteArray &eventType, void *message, qintptr *result) {
    const auto *msg = static_cast<const MSG *>(message);
    // The low four bits are masked off because the system uses them, which is why the command
    // keeps them clear.
    if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == kAboutCommand) {
        showAbout();
        *result = 0;
        return true;
    }
    // All other messages go on to Qt's own handling.
    return QDialog::nativeEvent(eventType, message, result);
}
#endif
