#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Every file the player picks to open or to save goes through here: the platform's file dialogs,
// opened in a given folder and showing the files a name filter takes ("Character files (*.json)").
// Tests answer with a Recorder instead, as they do for MessageBox and FolderPicker.
class FilePicker {
public:
    // An existing file to read; empty when the player cancelled.
    static QString pickToOpen(QWidget *parent, const QString &caption, const QString &startFolder,
                              const QString &filter);
    // A file to write, offered as suggestedName in startFolder; a name typed without a suffix gets
    // the suggested name's. The dialog asks before an existing file is replaced. Empty when the
    // player cancelled.
    static QString pickToSave(QWidget *parent, const QString &caption, const QString &startFolder,
                              const QString &suggestedName, const QString &filter);

    // While alive, answers every pick from a queue (cancelled when it is empty) and records the
    // folder each pick would have started in. The newest Recorder wins.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Q_DISABLE_COPY_MOVE(Recorder)

        void queueAnswer(const QString &file);
        const QStringList &startFolders() const { return m_startFolders; }
        // The name each pick to save offered.
        const QStringList &suggestedNames() const { return m_suggestedNames; }

    private:
        friend class FilePicker;
        QString answer(const QString &startFolder);

        QStringList m_startFolders;
        QStringList m_suggestedNames;
        QStringList m_answers;
        Recorder *m_previous;
    };

private:
    static Recorder *s_recorder;
};
