/*
 * Implements the dialogs' number box on QAbstractSpinBox, with the value kept only as the line
 * edit's text. Stepping parses that text, clamps it to the spin range and writes it back.
 * Validation and key filtering decide what may be typed, depending on the input mode. Focus rules
 * keep the wheel and the window's Ctrl shortcuts from changing the box by accident. The size hint
 * fits the wider spin bound.
 */
#include "NumberEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

// The 64-bit parse lets text beyond int, such as "3000000000", step to the nearest bound instead
// of counting as 0.
std::optional<qint64> integerIn(const QString &text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// A key is refused when its text holds any printable non-digit, so a typed "-" is refused even
// though validate() accepts it in pasted text.
bool isRefusedKey(const QKeyEvent *event) {
    // Shortcuts such as Ctrl+V go through; pasted text is checked by validate().
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() && !c.isDigit(); });
}

} // namespace

NumberEdit::NumberEdit(QWidget *parent)
    : QAbstractSpinBox(parent) {
    // The wheel steps only a box that already has the focus, so scrolling past it changes nothing.
    setFocusPolicy(Qt::StrongFocus);
}

NumberEdit *NumberEdit::freeText(QWidget *parent) {
    auto *edit = new NumberEdit(parent);
    edit->setInputMode(FreeText);
    edit->setValue(0);
    return edit;
}

void NumberEdit::setSpinRange(int min, int max) {
    m_min = min;
    // A max below min collapses to min: setSpinRange(5, 2) gives 5..5.
    m_max = std::max(min, max);
    update();
}

void NumberEdit::setAcceptedRange(const IntegerRange &range) {
    // Every rule of a box lies within the 32 bits the box reads.
    Q_ASSERT(FieldRule::kTyped.contains(range.min) && FieldRule::kTyped.contains(range.max));
    m_accepted = range;
}

void NumberEdit::setInputMode(InputMode mode) {
    m_mode = mode;
}

void NumberEdit::setSpinButtonsVisible(bool visible) {
    setButtonSymbols(visible ? UpDownArrows : NoButtons);
}

void NumberEdit::setValue(qint64 value) {
    setText(QString::number(value));
}

void NumberEdit::setText(const QString &text) {
    lineEdit()->setText(text);
    update();
}

void NumberEdit::stepBy(int steps) {
    qint64 value = integerIn(text()).value_or(0);
    // With spin range 0..10, "abc" reads as 0 and steps to 1, "25" first moves to 10 without
    // stepping, and "9" stepped by 10 stops at 10.
    if (value < m_min)
        value = m_min;
    else if (value > m_max)
        value = m_max;
    else
        value = std::clamp<qint64>(value + steps, m_min, m_max);
    setValue(value);
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this))
        selectAll();
}

QAbstractSpinBox::StepEnabled NumberEdit::stepEnabled() const {
    if (isReadOnly() || buttonSymbols() == NoButtons)
        return StepNone;
    const std::optional<qint64> value = integerIn(text());
    // Text that is not an integer or lies outside the range enables both directions, since any
    // step then moves from 0 or to a bound.
    if (!value || *value < m_min || *value > m_max)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (*value < m_max)
        enabled |= StepUpEnabled;
    if (*value > m_min)
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State NumberEdit::validate(QString &input, int &) const {
    if (m_mode == FreeText)
        return QValidator::Acceptable;
    // Only DigitsOnly reaches here; "" and "-" match, so typing can pass through them while
    // anything else is rejected.
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]*$"));
    return digits.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

bool NumberEdit::event(QEvent *event) {
    // Ctrl with Page Up/Down or Tab belongs to the window (switching pages), not to the box.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool windowKey = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ||
                               key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Returning without the base leaves the override unaccepted, so the key goes to the
        // window's shortcut instead of the box.
        if (windowKey && (key->modifiers() & Qt::ControlModifier))
            return false;
    }
    return QAbstractSpinBox::event(event);
}

void NumberEdit::keyPressEvent(QKeyEvent *event) {
    if (m_mode == DigitsOnly && isRefusedKey(event)) {
        // Accepting the refused key keeps it from propagating to the parent.
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void NumberEdit::wheelEvent(QWheelEvent *event) {
    // Ignoring lets the wheel event propagate to the parent instead of changing an unfocused box.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

QSize NumberEdit::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // Fits the wider of the two bounds' texts, "-16383" for the default range, plus a space and 2
    // pixels.
    const int textWidth = std::max(metrics.horizontalAdvance(QString::number(m_min)),
                                   metrics.horizontalAdvance(QString::number(m_max)));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize content(textWidth + metrics.horizontalAdvance(QLatin1Char(' ')) + 2,
                        lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}
