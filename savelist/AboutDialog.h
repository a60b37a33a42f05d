#pragma once

#include <QDialog>

// "About rosmer": the icon, the program's name and version, and the read-me text.
class AboutDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};
