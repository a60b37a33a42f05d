#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Every folder the player picks goes through here: the platform's folder dialog, opened in a
// given folder. Tests answer with a Recorder instead, as they do for MessageBox.
class FolderPicker {
public:
    // The folder picked, in the platform's separators; empty when the player cancelled.
    static QString pick(QWidget *parent, const QString &caption, const QString &startFolder);

    // While alive, answers every pick from a queue (cancelled when it is empty) and records the
    // folder each pick would have started in. The newest Recorder wins.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Q_DISABLE_COPY_MOVE(Recorder)

        void queueAnswer(const QString &folder);
        const QStringList &startFolders() const { return m_startFolders; }

    private:
        friend class FolderPicker;

        QStringList m_startFolders;
        QStringList m_answers;
        Recorder *m_previous;
    };

private:
    static Recorder *s_recorder;
};
