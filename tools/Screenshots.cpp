// Pictures of the windows for the README, made from the demo installation (`./dev screenshots`, on
// Xvfb): the save list, the party dialog, the sheet's Inventory page with its grid and the Backups
// dialog's comparison, as PNG files.
//   screenshots GAME-FOLDER OUT-FOLDER
// The saves are never written: the dialogs work on copies in a scratch folder, and the backups shown
// are made there too. Remembered settings go to the scratch folder as well.
#include "BackupsDialog.h"
#include "CharacterSheet.h"
#include "InventoryPage.h"
#include "PartyDataDialog.h"
#include "ProgramPictures.h"
#include "SaveDocument.h"
#include "SaveSelectDialog.h"
#include "Translations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QWindow>

#include <fstream>
#include <iostream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString &text) {
    return fs::path(text.toStdU16String());
}

// Lets the window be shown and laid out for a while, as a player would first see it.
void settle(QWidget &window) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500 || (!window.windowHandle()->isExposed() && waited.elapsed() < 10000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

bool picture(QWidget &window, const fs::path &file) {
    window.show();
    settle(window);
    if (!window.windowHandle()->isExposed())
        return false;
    const bool saved = window.grab().save(QString::fromStdU16String(file.u16string()), "PNG");
    window.hide();
    return saved;
}

std::unique_ptr<SaveDocument> opened(const fs::path &save, const fs::path &backups) {
    auto document = std::make_unique<SaveDocument>(FileSystem::native(), BackupStore(backups));
    if (document->open(save) != OpenResult::Opened)
        throw std::runtime_error("cannot open " + save.string());
    return document;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: screenshots GAME-FOLDER OUT-FOLDER\n";
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("rosmer");
    QApplication::setWindowIcon(programIcon());
    const Translations translations;
    QTemporaryDir scratch;
    const fs::path work = toPath(scratch.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());

    const fs::path game = argv[1];
    const fs::path out = argv[2];
    fs::create_directories(out);
    const fs::path save = game / "Saves" / "save012.qel";
    // The Backups dialog's copies are made of a copy of the save, which is changed to make them.
    const fs::path copied = work / "Saves" / "save012.qel";
    fs::create_directories(copied.parent_path());
    fs::copy_file(save, copied);
    bool done = true;

    {
        SaveSelectDialog list(QString::fromStdU16String(game.u16string()));
        list.setBackupStore(BackupStore(work / "no-backups"));
        done &= picture(list, out / "save-list.png");
    }
    {
        PartyDataDialog party(opened(save, work / "backups"));
        done &= picture(party, out / "party.png");
    }
    {
        const auto document = opened(save, work / "backups");
        CharacterSheet sheet(*document, *MemberNumber::fromNumber(2), "save012.qel");
        for (int tab = 0; tab < sheet.pageCount(); ++tab)
            if (qobject_cast<InventoryPage *>(sheet.page(tab)))
                sheet.setCurrentTab(tab);
        done &= picture(sheet, out / "inventory.png");
    }
    {
        // Two copies: one from the day before, when the party had more gold and less food, and one
        // the same as the save now; the older one is chosen, so its comparison shows.
        const auto bytes = [&] {
            std::ifstream file(copied, std::ios::binary);
            return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
        };
        const std::vector<std::uint8_t> now = bytes();
        {
            auto document = opened(copied, work / "scratch-backups");
            document->setGold(document->gold() + 25000);
            document->setFood(3);
            document->writeBack();
        }
        const std::vector<std::uint8_t> richer = bytes();
        std::ofstream(copied, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char *>(now.data()), static_cast<std::streamsize>(now.size()));
        const BackupStore store(work / "backups");
        // At fixed times, so that the picture changes only when the dialog does.
        const std::chrono::sys_seconds lastSaved = std::chrono::sys_days(std::chrono::year(2026) / 12 / 1);
        BytesFile richerFile(richer);
        store.backUp(richerFile, copied, lastSaved - std::chrono::hours(14));
        BytesFile nowFile(now);
        store.backUp(nowFile, copied, lastSaved + std::chrono::hours(9));
        BackupsDialog backups(copied, store, FileSystem::native());
        auto *list = backups.findChild<QTreeWidget *>("backups");
        if (list && list->topLevelItemCount() > 1)
            list->setCurrentItem(list->topLevelItem(1));
        done &= picture(backups, out / "backups.png");
    }
    return done ? 0 : 1;
}
