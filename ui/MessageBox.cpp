#include "MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

#include <utility>

MessageBox::Recorder *MessageBox::s_recorder = nullptr;

namespace {
const QString kCaption = QStringLiteral("rosmer");
constexpr QChar kWordJoiner(0x2060);

// A box whose text is shown with joiners, which only the eye should meet: the label tells screen
// readers the text as given, and what is copied from the box (Ctrl+C, a selection) loses them, or
// a path pasted elsewhere would name nothing.
class Box : public QMessageBox {
public:
    Box(Icon icon, const QString &text, StandardButtons buttons, QWidget *parent)
        : QMessageBox(icon, kCaption, MessageBox::shownText(text), buttons, parent) {
        if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(text);
        QClipboard *clipboard = QGuiApplication::clipboard();
        connect(clipboard, &QClipboard::dataChanged, this, [clipboard] {
            const QString copied = clipboard->text();
            if (copied.contains(kWordJoiner))
                clipboard->setText(QString(copied).remove(kWordJoiner));
        });
    }
};
} // namespace

QString MessageBox::shownText(const QString &text) {
    // A letter and a colon before a separator, not the end of a longer word ("http://").
    static const QRegularExpression drive(QStringLiteral("(?<![\\p{L}\\p{N}_])([A-Za-z]:)(?=[\\\\/])"));
    return QString(text).replace(drive, QStringLiteral("\\1") + kWordJoiner);
}

void MessageBox::warning(QWidget *parent, const QString &text) {
    if (s_recorder) {
        s_recorder->record(Recorder::Kind::Warning, text);
        return;
    }
    Box box(QMessageBox::Warning, text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBox::information(QWidget *parent, const QString &text) {
    if (s_recorder) {
        s_recorder->record(Recorder::Kind::Information, text);
        return;
    }
    Box box(QMessageBox::Information, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBox::question(QWidget *parent, const QString &text) {
    if (s_recorder)
        return s_recorder->record(Recorder::Kind::Question, text);
    Box box(QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

MessageBox::Recorder::Recorder()
    : m_previous(s_recorder) {
    s_recorder = this;
}

MessageBox::Recorder::~Recorder() {
    s_recorder = m_previous;
}

void MessageBox::Recorder::queueAnswer(bool yes) {
    m_answers.append(yes);
}

QStringList MessageBox::Recorder::texts() const {
    QStringList result;
    for (const Message &message : m_messages)
        result.append(message.text);
    return result;
}

bool MessageBox::Recorder::record(Kind kind, const QString &text) {
    m_messages.append({kind, text});
    if (const std::function<void()> action = std::exchange(m_whileShowing, {}))
        action();
    if (kind != Kind::Question || m_answers.isEmpty())
        return false;
    return m_answers.takeFirst();
}
