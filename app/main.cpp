#include <QApplication>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, "rosmer", "The dialogs are not built yet.");
    return 0;
}
