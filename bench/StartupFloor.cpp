// The floor of the start-up figure: a bare Qt dialog with the widgets of the save list (a banner
// label, the editable Path drop-down, Browse, the Sort by drop-down, a four-column tree of 5 rows
// sorted by its first column, and the four buttons)
// that loads no image, reads no registry and looks for no game. rosmer's save list should appear
// nearly as fast.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("floor");
    auto *banner = new QLabel("banner", &dialog);
    banner->setFixedSize(340, 60);
    auto *group = new QGroupBox("Select Savegame:", &dialog);
    auto *path = new QComboBox(group);
    path->setEditable(true);
    path->setEditText("/home/player/Games/game");
    auto *browse = new QPushButton("Browse...", group);
    auto *slotList = new QTreeWidget(group);
    slotList->setColumnCount(4);
    const QStringList headers{"Savegame", "Name", "In game", "Saved"};
    slotList->setHeaderLabels(headers);
    for (int slot = 0; slot < 5; ++slot)
        slotList->addTopLevelItem(
            new QTreeWidgetItem({QString("save%1.qel").arg(slot, 3, 10, QChar('0')), "A save",
                                 "10 Apr 1172 2:25 PM", "12/13/26 10:25 PM"}));
    // Sorted by its first column, as the save list first is: the header shows the arrow.
    slotList->header()->setSortIndicator(0, Qt::AscendingOrder);
    slotList->setSortingEnabled(true);
    auto *sortBy = new QComboBox(group);
    sortBy->addItems(headers);
    auto *groupLayout = new QGridLayout(group);
    groupLayout->addWidget(new QLabel("Path:", group), 0, 0);
    groupLayout->addWidget(path, 0, 1);
    groupLayout->addWidget(browse, 0, 2);
    groupLayout->addWidget(new QLabel("Sort by:", group), 1, 0);
    groupLayout->addWidget(sortBy, 1, 1);
    groupLayout->addWidget(slotList, 2, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const char *text : {"Open", "Backups...", "Cancel", "About..."})
        buttons->addWidget(new QPushButton(text, &dialog));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(banner);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
    dialog.show();
    return app.exec();
}
