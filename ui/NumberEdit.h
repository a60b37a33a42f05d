#pragma once

#include "FieldRules.h"

#include <QAbstractSpinBox>

// The number box of every dialog: an edit box, usually with spin buttons. The value lives in
// the text, exactly as typed or set; the box never clamps or reformats it. Reading and
// validating the text is FieldReader's job, at store time.
//
// The spin range limits stepping only (buttons, Up/Down, PageUp/PageDown by 10, the wheel
// while focused). A step starts from the text as an integer, or 0 if it is not one; a start
// outside the range first moves to the nearest bound, otherwise it moves by the step and stops
// at the bounds. The stepped text is plain decimal, without thousands separators.
//
// The accepted range is what the store takes from the box, as the field's rule gives it; a screen
// reader tells it as the box's minimum and maximum. The spin range may be narrower.
//
// Return is not consumed, so it still reaches the dialog's default button.
class NumberEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)
public:
    enum InputMode {
        DigitsOnly, // typed keys other than digits are refused; so is pasting anything but [-]digits
        FreeText,   // anything may be typed
    };

    explicit NumberEdit(QWidget *parent = nullptr);
    // A box of a timed entry's fields: anything may be typed, the default spin range, showing 0.
    static NumberEdit *freeText(QWidget *parent);

    void setSpinRange(int min, int max); // default -16383..16383
    int spinMinimum() const { return m_min; }
    int spinMaximum() const { return m_max; }

    void setAcceptedRange(const IntegerRange &range); // default FieldRule::kTyped
    int minimum() const { return static_cast<int>(m_accepted.min); }
    int maximum() const { return static_cast<int>(m_accepted.max); }

    void setInputMode(InputMode mode); // default DigitsOnly
    InputMode inputMode() const { return m_mode; }

    // Without buttons the box does not step at all, not even on the arrow keys.
    void setSpinButtonsVisible(bool visible);

    void setValue(qint64 value);
    void setText(const QString &text);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    QSize sizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_min = -16383;
    int m_max = 16383;
    IntegerRange m_accepted = FieldRule::kTyped;
    InputMode m_mode = DigitsOnly;
};
