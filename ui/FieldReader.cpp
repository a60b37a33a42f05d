/*
 * Validates dialog fields in the order they are read and stops at the first refusal. Each read
 * parses the control's text and checks a range. A failure shows one warning, puts the focus back
 * on the control and marks the reader refused, so every later read returns 0 or an empty string.
 * Number boxes also report their accepted range to an optional static watcher. A static flag, held
 * while a warning shows, makes readers constructed in the meantime start out refused.
 */
#include "FieldReader.h"

#include "FieldRules.h"

#include "GameTime.h"
#include "MessageBox.h"
#include "NumberEdit.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>

// m_ok starts false while another reader's warning is showing, so a store triggered inside that
// box's event loop shows nothing.
FieldReader::FieldReader(QWidget *messageParent)
    : m_parent(messageParent)
    , m_ok(!s_refusalShowing) {}

std::optional<int> FieldReader::parseInteger(const QString &text) {
    // Only whitespace, an optional sign and digits pass; toInt still fails beyond 32 bits, so
    // "2147483648" gives nullopt.
    static const QRegularExpression form(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

int FieldReader::integer(NumberEdit *edit) {
    watch(edit, FieldRule::kTyped);
    return readInteger(edit, edit->text());
}

int FieldReader::integer(QLineEdit *edit) {
    // Plain line edits are not reported to the read watcher; only the NumberEdit overloads call
    // watch().
    return readInteger(edit, edit->text());
}

int FieldReader::integerBetween(NumberEdit *edit, int min, int max) {
    watch(edit, {min, max});
    return readBetween(edit, edit->text(), min, max);
}

int FieldReader::integerBetween(QLineEdit *edit, int min, int max) {
    return readBetween(edit, edit->text(), min, max);
}

int FieldReader::integerBetween(NumberEdit *edit, const IntegerRange &range) {
    return integerBetween(edit, static_cast<int>(range.min), static_cast<int>(range.max));
}

int FieldReader::integerWithin(NumberEdit *edit, const IntegerRange &range, const QString &outside) {
    watch(edit, range);
    const int value = readInteger(edit, edit->text());
    // require() acts only if the read succeeded, so text that is not an integer shows the integer
    // message and never `outside` as well.
    require(range.contains(value), edit, outside);
    return m_ok ? value : 0;
}

int FieldReader::nonNegative(NumberEdit *edit) {
    watch(edit, FieldRule::kNonNegative);
    return readNonNegative(edit, edit->text());
}

int FieldReader::nonNegative(QLineEdit *edit) {
    return readNonNegative(edit, edit->text());
}

QString FieldReader::text(QLineEdit *edit, int maxLength) {
    if (!m_ok)
        return {};
    const QString value = edit->text();
    if (value.size() > maxLength) {
        fail(edit, tr("Please enter no more than %1 characters.").arg(maxLength));
        return {};
    }
    return value;
}

void FieldReader::requireStorable(const Duration &duration, QWidget *days) {
    require(FieldRule::isStorable(duration), days, tr("Please enter a shorter time span."));
}

void FieldReader::setReadWatcher(ReadWatcher watcher) {
    s_readWatcher = std::move(watcher);
}

void FieldReader::watch(const NumberEdit *edit, const IntegerRange &accepted) {
    if (s_readWatcher)
        s_readWatcher(edit, accepted);
}

void FieldReader::require(bool condition, QWidget *control, const QString &message) {
    if (m_ok && !condition)
        fail(control, message);
}

int FieldReader::readInteger(QWidget *control, const QString &text) {
    if (!m_ok)
        return 0;
    const std::optional<int> value = parseInteger(text);
    if (!value) {
        fail(control, tr("Please enter an integer."));
        return 0;
    }
    return *value;
}

int FieldReader::readBetween(QWidget *control, const QString &text, int min, int max) {
    const int value = readInteger(control, text);
    // m_ok is checked because a failed read returns 0, which may lie outside min..max and would
    // otherwise bring a second message.
    if (m_ok && (value < min || value > max)) {
        fail(control, tr("Please enter an integer between %1 and %2.").arg(min).arg(max));
        return 0;
    }
    return value;
}

int FieldReader::readNonNegative(QWidget *control, const QString &text) {
    if (!m_ok)
        return 0;
    const std::optional<int> value = parseInteger(text);
    // Text that is not an integer and a negative value share one message.
    if (!value || !FieldRule::kNonNegative.contains(*value)) {
        fail(control, tr("Please enter a positive integer."));
        return 0;
    }
    return *value;
}

void FieldReader::fail(QWidget *control, const QString &message) {
    m_ok = false;
    {
        // The flag is raised only while the warning's event loop runs and is restored when the
        // scope ends.
        const QScopedValueRollback<bool> showing(s_refusalShowing, true);
        MessageBox::warning(m_parent, message);
    }
    // Focus and selection follow the warning call, so the player can overwrite the whole refused
    // value at once.
    control->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        spin->selectAll();
}
