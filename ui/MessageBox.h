#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// Every message the program shows goes through here: a modal box with the caption "rosmer", a
// warning icon unless it only reports what was done. Nothing else calls QMessageBox, so tests can catch every
// message with a Recorder instead of blocking on a box.
class MessageBox {
public:
    // One OK button.
    static void warning(QWidget *parent, const QString &text);
    // One OK button, an information icon: what an action did.
    static void information(QWidget *parent, const QString &text);
    // Yes and No, No the default; true for Yes.
    static bool question(QWidget *parent, const QString &text);

    // The text as a box shows it: word wrap may not break a path after its drive letter ("C:" at
    // the end of one line, "\Games\..." on the next), so a WORD JOINER follows the colon there.
    // Screen readers and copies get the text as it was given.
    static QString shownText(const QString &text);

    // While alive, records every message instead of showing it and answers questions from a
    // queue (No when the queue is empty). The newest Recorder wins; the previous one is back
    // when it dies.
    class Recorder {
    public:
        enum class Kind { Warning, Information, Question };
        struct Message {
            Kind kind;
            QString text;
            friend bool operator==(const Message &, const Message &) = default;
        };

        Recorder();
        ~Recorder();
        Q_DISABLE_COPY_MOVE(Recorder)

        void queueAnswer(bool yes);
        // Runs action once, while the next message is showing: a real box runs an event loop of its
        // own, in which timers fire and buttons can still be pressed.
        void whileNextShows(std::function<void()> action) { m_whileShowing = std::move(action); }
        const QList<Message> &messages() const { return m_messages; }
        QStringList texts() const;
        void clear() { m_messages.clear(); }

    private:
        friend class MessageBox;
        bool record(Kind kind, const QString &text);

        QList<Message> m_messages;
        QList<bool> m_answers;
        std::function<void()> m_whileShowing;
        Recorder *m_previous;
    };

private:
    static Recorder *s_recorder;
};
