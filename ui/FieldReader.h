#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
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
//     const int day = form.integerBetween(m_day, FieldRule::kDay);
//     const int year = form.integerWithin(m_year, FieldRule::kYear, tr("..."));
//     const QString name = form.text(m_name, 15);
//     form.require(!name.isEmpty(), m_name, tr("..."));
//     if (!form.ok())
//         return false;
//
// One refusal, one message: while a store's message is showing, a reader made for another store
// (a button pressed through the open message's event loop) starts out refused and shows nothing.
class FieldReader {
    Q_DECLARE_TR_FUNCTIONS(FieldReader)
public:
    explicit FieldReader(QWidget *messageParent);

    // "Please enter an integer." unless the text is a signed 32-bit decimal integer (FieldRule::kTyped).
    int integer(NumberEdit *edit);
    int integer(QLineEdit *edit);

    // As integer(); then "Please enter an integer between min and max." outside min..max.
    int integerBetween(NumberEdit *edit, int min, int max);
    int integerBetween(QLineEdit *edit, int min, int max);
    int integerBetween(NumberEdit *edit, const IntegerRange &range);
    // As integer(); then `outside` outside the range.
    int integerWithin(NumberEdit *edit, const IntegerRange &range, const QString &outside);

    // "Please enter a positive integer." unless the text is an integer 0 or greater
    // (FieldRule::kNonNegative).
    int nonNegative(NumberEdit *edit);
    int nonNegative(QLineEdit *edit);

    // "Please enter no more than maxLength characters." for a longer text.
    QString text(QLineEdit *edit, int maxLength);

    // "Please enter a shorter time span." on the days control unless the duration is one a timed
    // entry stores (FieldRule::isStorable).
    void requireStorable(const Duration &duration, QWidget *days);

    // A rule of the caller's own, checked at its place in the order.
    void require(bool condition, QWidget *control, const QString &message);

    bool ok() const { return m_ok; }

    // Optional surrounding whitespace, optional sign, decimal digits, fitting in 32 bits.
    static std::optional<int> parseInteger(const QString &text);

    // While set, sees every number box a reader reads, with the range the store accepts from it
    // there: the rule the store names. Tests compare it with the box's own accepted range.
    using ReadWatcher = std::function<void(const NumberEdit *edit, const IntegerRange &accepted)>;
    static void setReadWatcher(ReadWatcher watcher);

private:
    int readInteger(QWidget *control, const QString &text);
    int readBetween(QWidget *control, const QString &text, int min, int max);
    int readNonNegative(QWidget *control, const QString &text);
    void fail(QWidget *control, const QString &message);
    static void watch(const NumberEdit *edit, const IntegerRange &accepted);

    static inline bool s_refusalShowing = false;
    static inline ReadWatcher s_readWatcher;

    QWidget *m_parent;
    bool m_ok;
};
