/*
 * Asks for a folder through the platform dialog or, while a Recorder lives, answers from its queue
 * and records the start folder instead.
 */
#include "FolderPicker.h"

#include <QDir>
#include <QFileDialog>

FolderPicker::Recorder *FolderPicker::s_recorder = nullptr;

QString FolderPicker::pick(QWidget *parent, const QString &caption, const QString &startFolder) {
    if (s_recorder) {
        s_recorder->m_startFolders.append(startFolder);
        return s_recorder->m_answers.isEmpty() ? QString() : s_recorder->m_answers.takeFirst();
    }
    return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(parent, caption, startFolder));
}

FolderPicker::Recorder::Recorder()
    : m_previous(s_recorder) {
    s_recorder = this;
}

// Restores the previous recorder, so recorders must die in reverse order of creation.
FolderPicker::Recorder::~Recorder() {
    s_recorder = m_previous;
}

void FolderPicker::Recorder::queueAnswer(const QString &folder) {
    m_answers.append(folder);
}
