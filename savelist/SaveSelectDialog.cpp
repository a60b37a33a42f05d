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
#include "SaveOpener.h"
#include "SentenceText.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

constexpr std::chrono::milliseconds kGameWatchInterval{2000};

std::filesystem::path toPath(const QString &text) {
    return std::filesystem::path(text.toStdU16String());
}

QString startFolder(const std::vector<Installation> &installations) {
    const QString lastUsed = FolderHistory::lastUsed();
    if (!lastUsed.isEmpty() || installations.empty())
        return lastUsed;
    return QString::fromStdString(installations.front().folder);
}

} // namespace

SaveSelectDialog::SaveSelectDialog(const std::vector<Installation> &installations, QWidget *parent)
    : SaveSelectDialog(startFolder(installations), installations, parent) {}

SaveSelectDialog::SaveSelectDialog(const QString &folder, QWidget *parent)
    : SaveSelectDialog(folder, {}, parent) {}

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
    layout->addWidget(makeSlotGroup(installations), 1);
    layout->addLayout(makeButtons());

    m_folder->setCurrentIndex(m_folder->entryOf(folder));
    m_folder->setEditText(folder);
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
    nameControl(m_folder->lineEdit(), m_folder->accessibleName());
    for (const Installation &installation : installations)
        m_folder->addInstallation(QString::fromStdString(installation.folder),
                                  shownText(installation.foundIn));
    m_folder->setUsedFolders(FolderHistory::folders());
    m_browseButton = new QPushButton(tr("Browse..."), group);
    m_browseButton->setObjectName("browse");

    m_gameRunning = new QLabel(tr("Thornreach VII is running. Close it before changing a save, or it may "
                                  "overwrite your changes."),
                               group);
    m_gameRunning->setObjectName("gameRunning");
    m_gameRunning->setWordWrap(true);
    m_gameRunning->setHidden(true);
    nameControl(m_gameRunning, m_gameRunning->text());

    m_slotList = new QTreeWidget(group);
    m_slotList->setObjectName("slots");
    nameControl(m_slotList, tr("Savegames"));
    m_slotList->setColumnCount(2);
    m_slotList->setHeaderLabels({tr("Savegame"), tr("Name")});
    m_slotList->header()->setSectionsMovable(false);
    m_slotList->setColumnWidth(0, 90);
    m_slotList->setColumnWidth(1, 229);
    m_slotList->setRootIsDecorated(false);
    m_slotList->setItemsExpandable(false);
    m_slotList->setUniformRowHeights(true);
    m_slotList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_slotList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_slotList->setMinimumWidth(90 + 229 + 2 * m_slotList->frameWidth() + 4);

    auto *groupLayout = new QGridLayout(group);
    groupLayout->addWidget(pathLabel, 0, 0);
    groupLayout->addWidget(m_folder, 0, 1);
    groupLayout->addWidget(m_browseButton, 0, 2);
    groupLayout->addWidget(m_gameRunning, 1, 0, 1, 3);
    groupLayout->addWidget(m_slotList, 2, 0, 1, 3);
    return group;
}

QHBoxLayout *SaveSelectDialog::makeButtons() {
    m_openButton = new QPushButton(tr("Open"), this);
    m_openButton->setObjectName("open");
    m_openButton->setDefault(true);
    m_backupsButton = new QPushButton(tr("Backups..."), this);
    m_backupsButton->setObjectName("backups");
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
    connect(m_folder, &QComboBox::editTextChanged, this, &SaveSelectDialog::refreshSlots);
    connect(m_folder, &QComboBox::editTextChanged, this, &SaveSelectDialog::describeFolder);
    connect(m_folder, &QComboBox::editTextChanged, this, &SaveSelectDialog::showWhetherGameRuns);
    // Choosing an entry refreshes the list even when it changes no text.
    connect(m_folder, &QComboBox::activated, this, &SaveSelectDialog::refreshSlots);
    connect(m_browseButton, &QPushButton::clicked, this, &SaveSelectDialog::browseForFolder);
    // Only the double-click: Enter in the list already reaches the default button, Open.
    connect(m_slotList, &QTreeWidget::itemDoubleClicked, this, &SaveSelectDialog::openSelectedSlot);
    connect(m_openButton, &QPushButton::clicked, this, &SaveSelectDialog::openSelectedSlot);
    connect(m_slotList, &QTreeWidget::itemSelectionChanged, this, &SaveSelectDialog::enableBackups);
    connect(m_backupsButton, &QPushButton::clicked, this, &SaveSelectDialog::showBackups);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_aboutButton, &QPushButton::clicked, this, &SaveSelectDialog::showAbout);
    // The game starts and ends while the window is open: looked at now and then while it shows,
    // and whenever the player comes back to it.
    m_gameWatch.setInterval(kGameWatchInterval);
    connect(&m_gameWatch, &QTimer::timeout, this, &SaveSelectDialog::showWhetherGameRuns);
}

SaveSelectDialog::~SaveSelectDialog() = default;

void SaveSelectDialog::setEditorFactory(EditorFactory factory) {
    m_editorFactory = std::move(factory);
}

void SaveSelectDialog::setBackupStore(BackupStore backups) {
    m_backups = std::move(backups);
    findSavesWithCopies();
}

void SaveSelectDialog::refreshSlots() {
    m_slotList->clear();
    const std::filesystem::path folder = toPath(m_folder->currentText());
    m_slots = listSaveSlots(folder);
    m_savesFolder = folder.empty() ? std::filesystem::path() : savesFolder(folder);
    for (const SaveSlot &slot : m_slots)
        m_slotList->addTopLevelItem(new QTreeWidgetItem(
            {QString::fromStdString(slot.fileName), QString::fromStdString(slot.saveName)}));
    m_slotList->setCurrentItem(nullptr);
    findSavesWithCopies();
}

void SaveSelectDialog::findSavesWithCopies() {
    m_savesWithCopies =
        m_savesFolder.empty() ? std::vector<std::string>() : m_backups.savesWithCopies(m_savesFolder);
    enableBackups();
}

// A save whose file is gone has no slot to select, but its copies can still be restored.
void SaveSelectDialog::enableBackups() {
    m_backupsButton->setEnabled(!m_slotList->selectedItems().isEmpty() || !m_savesWithCopies.empty());
}

void SaveSelectDialog::showWhetherGameRuns() {
    const QString folder = m_folder->currentText();
    m_gameRunning->setVisible(!folder.isEmpty() && isGameRunning(toPath(folder)));
    m_sinceGameLook.start();
}

void SaveSelectDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A look younger than the watch's interval stands, as it does between two of the watch's: the
    // window shown right after it was made (as at start) does not read every process again.
    if (!m_sinceGameLook.isValid() || m_sinceGameLook.hasExpired(kGameWatchInterval.count()))
        showWhetherGameRuns();
    m_gameWatch.start();
#ifdef Q_OS_WIN
    extendSystemMenu();
#endif
}

void SaveSelectDialog::hideEvent(QHideEvent *event) {
    m_gameWatch.stop();
    QDialog::hideEvent(event);
}

void SaveSelectDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showWhetherGameRuns();
}

// The box itself tells where the folder it holds was found, as that folder's entry does.
void SaveSelectDialog::describeFolder() {
    const int entry = m_folder->entryOf(m_folder->currentText());
    const QString foundIn = entry < 0 ? QString() : m_folder->foundIn(entry);
    m_folder->setToolTip(foundIn);
    m_folder->setAccessibleDescription(foundIn);
}

void SaveSelectDialog::openSelectedSlot() {
    const QList<QTreeWidgetItem *> selected = m_slotList->selectedItems();
    if (selected.isEmpty())
        return;
    const SaveSlot &slot =
        m_slots.at(static_cast<std::size_t>(m_slotList->indexOfTopLevelItem(selected.first())));

    SaveOpener opened = SaveOpener::open(this, slot.path);
    if (opened.outcome == SaveOpener::Outcome::NotASave) {
        m_exitStatus = 1;
        done(QDialog::Rejected);
        return;
    }
    if (opened.outcome != SaveOpener::Outcome::Opened)
        return;
    rememberFolder(m_folder->currentText());
    auto document = std::move(opened.document);

    const std::unique_ptr<QDialog> editor = m_editorFactory(std::move(document), this);
    editor->exec();
}

void SaveSelectDialog::showBackups() {
    const QList<QTreeWidgetItem *> selected = m_slotList->selectedItems();
    std::filesystem::path save;
    if (!selected.isEmpty())
        save = m_slots.at(static_cast<std::size_t>(m_slotList->indexOfTopLevelItem(selected.first()))).path;
    else if (!m_savesWithCopies.empty())
        save = m_savesFolder / pathFromUtf8(m_savesWithCopies.front());
    else
        return;
    {
        BackupsDialog backups(save, m_backups, FileSystem::native(), this);
        backups.exec();
        save = backups.save();
    }
    // A restore may have replaced, or brought back, the file of the save shown last.
    refreshSlots();
    const QString shown = QString::fromStdU16String(save.filename().u16string());
    for (std::size_t row = 0; row < m_slots.size(); ++row)
        if (shown.compare(QString::fromStdString(m_slots[row].fileName), Qt::CaseInsensitive) == 0)
            m_slotList->setCurrentItem(m_slotList->topLevelItem(static_cast<int>(row)));
}

// Offered in the drop-down at once, not only from the next start.
void SaveSelectDialog::rememberFolder(const QString &folder) {
    FolderHistory::remember(folder);
    m_folder->setUsedFolders(FolderHistory::folders());
}

void SaveSelectDialog::browseForFolder() {
    const QString typed = m_folder->currentText();
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QDir::homePath();
    const QString folder = FolderPicker::pick(this, tr("Select your QEL Folder:"), start);
    if (folder.isEmpty())
        return;
    rememberFolder(folder);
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
    m_systemMenuExtended = true;
    if (HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE)) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, kAboutCommand,
                    reinterpret_cast<LPCWSTR>(tr("&About rosmer...").utf16()));
    }
}

bool SaveSelectDialog::nativeEvent(const QByteArray &eventType, void *message, qintptr *result) {
    const auto *msg = static_cast<const MSG *>(message);
    if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == kAboutCommand) {
        showAbout();
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif
