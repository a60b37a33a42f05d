#include "MessageBox.h"

#include <QMessageBox>

#include <utility>

MessageBox::Recorder *MessageBox::s_recorder = nullptr;

namespace {
const QString kCaption = QStringLiteral("rosmer");
}

void MessageBox::warning(QWidget *parent, const QString &text) {
    if (s_recorder) {
        s_recorder->record(Recorder::Kind::Warning, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, kCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBox::information(QWidget *parent, const QString &text) {
    if (s_recorder) {
        s_recorder->record(Recorder::Kind::Information, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, kCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBox::question(QWidget *parent, const QString &text) {
    if (s_recorder)
        return s_recorder->record(Recorder::Kind::Question, text);
    QMessageBox box(QMessageBox::Warning, kCaption, text, QMessageBox::Yes | QMessageBox::No, parent);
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
