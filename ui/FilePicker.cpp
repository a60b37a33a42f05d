#include "FilePicker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

FilePicker::Recorder *FilePicker::s_recorder = nullptr;

QString FilePicker::pickToOpen(QWidget *parent, const QString &caption, const QString &startFolder,
                               const QString &filter) {
    if (s_recorder)
        return s_recorder->answer(startFolder);
    return QDir::toNativeSeparators(QFileDialog::getOpenFileName(parent, caption, startFolder, filter));
}

QString FilePicker::pickToSave(QWidget *parent, const QString &caption, const QString &startFolder,
                               const QString &suggestedName, const QString &filter) {
    if (s_recorder) {
        s_recorder->m_suggestedNames.append(suggestedName);
        return s_recorder->answer(startFolder);
    }
    // A dialog of our own rather than the static call: only it adds a default suffix, and it adds it
    // before asking whether to replace a file, so the question names the file that will be written.
    QFileDialog dialog(parent, caption, QDir(startFolder).filePath(suggestedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

FilePicker::Recorder::Recorder()
    : m_previous(s_recorder) {
    s_recorder = this;
}

FilePicker::Recorder::~Recorder() {
    s_recorder = m_previous;
}

void FilePicker::Recorder::queueAnswer(const QString &file) {
    m_answers.append(file);
}

QString FilePicker::Recorder::answer(const QString &startFolder) {
    m_startFolders.append(startFolder);
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}
