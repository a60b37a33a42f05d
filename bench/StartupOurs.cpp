// The program's own dialogs, shown the way a player reaches them, for the start-up figures:
//   bench_startup_ours select GAME-FOLDER | party SAVE | sheet SAVE   [--census]
// With --census it lists the widgets each dialog holds, by Qt class, which the bare twin copies.
#include "CharacterSheet.h"
#include "PartyDataDialog.h"
#include "SaveOpener.h"
#include "SaveSelectDialog.h"

#include "StartupFigures.h"

#include <QApplication>
#include <QComboBox>
#include <QMap>

#include <cstdio>
#include <cstring>

namespace {
// Prints, one line per class, how many of the dialog's widgets fall under each Qt class, then the
// total number of drop-down entries. The bare twin copies its figures from this list.
void census(QWidget *dialog) {
    QMap<QString, int> counts;
    int comboItems = 0;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        const QMetaObject *meta = widget->metaObject();
        // A widget of the program's own class is counted under its nearest ancestor whose class
        // name begins with Q, so a subclass of QSpinBox counts as QSpinBox.
        while (meta && !QString(meta->className()).startsWith('Q'))
            meta = meta->superClass();
        counts[meta->className()] += 1;
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            comboItems += combo->count();
    }
    // QMap keeps its keys sorted, so the classes print in alphabetical order.
    for (auto it = counts.begin(); it != counts.end(); ++it)
        std::printf("%s %d\n", qPrintable(it.key()), it.value());
    std::printf("combo-items %d\n", comboItems);
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const char *mode = argc > 2 ? argv[1] : "";
    // --census is recognised only as the third argument, after the mode and its path.
    const bool wantCensus = argc > 3 && std::strcmp(argv[3], "--census") == 0;
    if (std::strcmp(mode, "select") == 0) {
        SaveSelectDialog dialog(QString::fromLocal8Bit(argv[2]));
        dialog.show();
        settle();
        if (wantCensus)
            census(&dialog);
    } else {
        // A save that does not open ends the run with exit status 1 before any dialog is built.
        SaveOpener opened = SaveOpener::open(nullptr, argv[2]);
        if (opened.outcome != SaveOpener::Outcome::Opened)
            return 1;
        if (std::strcmp(mode, "party") == 0) {
            PartyDataDialog dialog(std::move(opened.document));
            dialog.show();
            settle();
            if (wantCensus)
                census(&dialog);
        } else {
            CharacterSheet sheet(*opened.document, *MemberNumber::fromNumber(1), "save000.qel");
            sheet.show();
            settle();
            // Each later page is made current and given time to paint, so the figures cover every
            // page as a player paging through would see it.
            for (int tab = 1; tab < sheet.pageCount(); ++tab) {
                sheet.setCurrentTab(tab);
                settle();
            }
            if (wantCensus)
                census(&sheet);
        }
    }
    // The peak resident size goes to standard error, kept apart from the census on standard
    // output.
    reportPeakMemory();
    return 0;
}
