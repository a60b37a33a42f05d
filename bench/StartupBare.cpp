// The bare twin of bench_startup_ours: the same kinds and numbers of widgets in the same
// dialogs (as its --census lists them), with no save logic, so the start-up figures compare
// the program with plain Qt doing the same work.
//   bench_startup_bare select | party | sheet
#include "StartupFigures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace {
struct Census {
    int spinBoxes, checkBoxes, comboBoxes, comboItems, groupBoxes, labels, lineEdits, pushButtons, treeRows,
        listWidgets;
    int treeColumns = 2;
    bool treeSorted = false;
};

// Fills `page` with the widgets of the census, in a grid as the real pages lay them out.
void fill(QWidget *page, const Census &c) {
    auto *grid = new QGridLayout(page);
    int cell = 0;
    const auto place = [&](QWidget *w) {
        grid->addWidget(w, cell / 8, cell % 8);
        ++cell;
    };
    for (int i = 0; i < c.groupBoxes; ++i)
        place(new QGroupBox(QString("Group %1").arg(i)));
    for (int i = 0; i < c.labels; ++i)
        place(new QLabel(QString("Label %1:").arg(i)));
    for (int i = 0; i < c.spinBoxes; ++i) {
        auto *spin = new QSpinBox;
        spin->setRange(-16383, 16383);
        place(spin);
    }
    for (int i = 0; i < c.lineEdits; ++i)
        place(new QLineEdit(QString("Edit %1").arg(i)));
    for (int i = 0; i < c.checkBoxes; ++i)
        place(new QCheckBox(QString("Check %1").arg(i)));
    for (int i = 0; i < c.pushButtons; ++i)
        place(new QPushButton(QString("Button %1").arg(i)));
    for (int i = 0; i < c.comboBoxes; ++i) {
        auto *combo = new QComboBox;
        // The items spread as the real lists hold them: one long list, the rest short.
        const int items = i == 0 ? c.comboItems - (c.comboBoxes - 1) * (c.comboItems > 600 ? 8 : 5)
                                 : (c.comboItems > 600 ? 8 : 5);
        for (int k = 0; k < items; ++k)
            combo->addItem(QString("Entry %1").arg(k), k);
        place(combo);
    }
    if (c.treeRows >= 0) {
        auto *tree = new QTreeWidget;
        tree->setColumnCount(c.treeColumns);
        for (int r = 0; r < c.treeRows; ++r) {
            QStringList texts{QString("row%1").arg(r), QString("name")};
            for (int column = 2; column < c.treeColumns; ++column)
                texts << QString("10 Apr 1172 2:25 PM");
            tree->addTopLevelItem(new QTreeWidgetItem(texts));
        }
        // Sorted by its first column where the real list is sorted (the header shows the arrow); a
        // row of its own across the page, as the real lists take it: as many rows and columns
        // painted as there.
        if (c.treeSorted) {
            tree->header()->setSortIndicator(0, Qt::AscendingOrder);
            tree->setSortingEnabled(true);
        }
        grid->addWidget(tree, cell / 8 + 1, 0, 1, 8);
        grid->setRowStretch(cell / 8 + 1, 1);
        cell = (cell / 8 + 2) * 8;
    }
    for (int i = 0; i < c.listWidgets; ++i)
        place(new QListWidget);
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "";
    QDialog dialog;
    if (std::strcmp(mode, "select") == 0) {
        // The Path and Sort by drop-downs, their labels and the game's state, five buttons, and a
        // list of four columns, sorted: the file, the save's name, its date in the game and when it was
        // saved.
        fill(&dialog, {0, 0, 2, 4, 1, 4, 1, 5, 40, 0, 4, true});
    } else if (std::strcmp(mode, "party") == 0) {
        fill(&dialog, {11, 0, 4, 24, 3, 10, 0, 23, 4, 0});
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        dialog.layout()->addWidget(buttons);
    } else {
        // Seven pages sharing the sheet's widgets, each filled when first visited.
        auto *layout = new QVBoxLayout(&dialog);
        auto *tabs = new QTabBar;
        auto *stack = new QStackedWidget;
        layout->addWidget(tabs);
        layout->addWidget(stack);
        layout->addWidget(
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply));
        const Census pages[7] = {
            {21, 0, 1, 36, 0, 26, 0, 1, -1, 0},   // Stats
            {36, 18, 0, 0, 4, 54, 0, 0, -1, 0},   // Condition
            {35, 0, 35, 140, 0, 35, 0, 0, -1, 0}, // Skills
            {0, 99, 0, 0, 0, 0, 0, 0, -1, 0},     // Spells
            {4, 0, 1, 5, 0, 5, 0, 26, -1, 0},     // Active Spells
            {3, 0, 7, 776, 0, 11, 0, 3, -1, 1},   // Inventory
            {0, 0, 1, 104, 0, 0, 0, 2, 0, 0},     // Awards
        };
        for (int p = 0; p < 7; ++p) {
            tabs->addTab(QString("Page %1").arg(p));
            auto *page = new QWidget;
            fill(page, pages[p]);
            stack->addWidget(page);
        }
        dialog.show();
        settle();
        for (int p = 1; p < 7; ++p) {
            tabs->setCurrentIndex(p);
            stack->setCurrentIndex(p);
            settle();
        }
        reportPeakMemory();
        return 0;
    }
    dialog.show();
    settle();
    reportPeakMemory();
    return 0;
}
