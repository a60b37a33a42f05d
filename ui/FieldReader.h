#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class NumberEdit;
struct Duration;
struct IntegerRange;
class QLineEdit;
class QWidget;

// Reads a store's controls in order, validating each. The first failure shows its one message,
// puts the focus on the control with its text selected, and turns every later read into a
// no-op returning 0 or an empty string. Read every field into locals, then write the document
// only if ok():
//
//     FieldReader form(this);
//     const int food = form.integer(m_food);
//     const int day = form.integerBetween(m_day, 1, 28);
//     const QString name = form.text(m_name, 15);
//     form.require(year <= 5605, m_year, tr("..."));
//     if (!form.ok())
//         return false;
//
// One refusal, one message: while a store's message is showing, a reader made for another store
// (a button pressed through the open message's event loop) starts out refused and shows nothing.
class FieldReader {
    Q_DECLARE_TR_FUNCTIONS(FieldReader)
public:
    explicit FieldReader(QWidget *messageParent);

    // "Please enter an integer." unless the text is a signed 32-bit decimal integer.
    int integer(NumberEdit *edit);
    int integer(QLineEdit *edit);

    // As integer(); then "Please enter an integer between min and max." outside min..max.
    int integerBetween(NumberEdit *edit, int min, int max);
    int integerBetween(QLineEdit *edit, int min, int max);
    int integerBetween(NumberEdit *edit, const IntegerRange &range);

    // "Please enter a positive integer." unless the text is an integer 0 or greater.
    int nonNegative(NumberEdit *edit);
    int nonNegative(QLineEdit *edit);

    // "Please enter no more than maxLength characters." for a longer text.
    QString text(QLineEdit *edit, int maxLength);

    // "Please enter a shorter time span." on the days control unless the duration's minute count
    // fits the 32 bits a stored duration has.
    void requireStorable(const Duration &duration, QWidget *days);

    // A rule of the caller's own, checked at its place in the order.
    void require(bool condition, QWidget *control, const QString &message);

    bool ok() const { return m_ok; }

    // Optional surrounding whitespace, optional sign, decimal digits, fitting in 32 bits.
    static std::optional<int> parseInteger(const QString &text);

private:
    int readInteger(QWidget *control, const QString &text);
    int readBetween(QWidget *control, const QString &text, int min, int max);
    int readNonNegative(QWidget *control, const QString &text);
    void fail(QWidget *control, const QString &message);

    static inline bool s_refusalShowing = false;

    QWidget *m_parent;
    bool m_ok;
};
