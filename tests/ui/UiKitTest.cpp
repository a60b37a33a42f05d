/*
 * Tests the small widgets and helpers that dialogs are built from: NumberEdit's input filtering
 * and key stepping, FieldReader's parsing and warnings, MessageBox's recorder, real boxes and
 * drive-letter handling, accessible naming, ScreenFittingArea and makeSearchable. Form and
 * FittedDialog are windows built for each test so that focus and key events behave as they do in a
 * real dialog. FittedDialog can be built with or without the fitting area, so the two sizes can be
 * compared. Tests that would otherwise block on a modal box capture it with a
 * MessageBox::Recorder. Tests that need a real box open it and inspect and close it from a
 * zero-delay timer, which fires inside the box's own event loop.
 */
#include "Accessibility.h"
#include "FieldReader.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "ScreenFittingArea.h"
#include "SearchableList.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The line edit inside a NumberEdit, found as its first QLineEdit child; tests use it to paste,
// move the cursor and read the selection directly.
QLineEdit *innerEdit(NumberEdit *edit) {
    return edit->findChild<QLineEdit *>();
}

// A shown, active window holding the given number of number boxes and one line edit.
class Form : public QWidget {
public:
    // Every control is parented to the form and laid out top to bottom; the constructor shows and
    // activates the window and records a test failure through QVERIFY if it never becomes active.
    explicit Form(int numbers) {
        auto *layout = new QVBoxLayout(this);
        for (int i = 0; i < numbers; ++i) {
            m_numbers.append(new NumberEdit(this));
            layout->addWidget(m_numbers.last());
        }
        m_line = new QLineEdit(this);
        layout->addWidget(m_line);
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }
    NumberEdit *number(int i) const { return m_numbers.at(i); }
    QLineEdit *line() const { return m_line; }

private:
    // The form's children are owned through Qt's parent chain; this list only indexes them.
    QList<NumberEdit *> m_numbers;
    QLineEdit *m_line = nullptr;
};

// A fixed-size dialog of 12 rows of 4 line edits above an OK button, the edits in a
// ScreenFittingArea or, for comparison, straight in the dialog's layout.
class FittedDialog : public QDialog {
public:
    // Builds 48 edits, each at least 120 pixels wide, in a grid without margins; its contents
    // widget becomes either the area's scrolled widget or a plain child in the dialog's layout.
    explicit FittedDialog(bool fitting) {
        auto *contents = new QWidget;
        auto *grid = new QGridLayout(contents);
        grid->setContentsMargins(0, 0, 0, 0);
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 4; ++column) {
                auto *edit = new QLineEdit(contents);
                // Names run from "Row 1, column 1" to "Row 12, column 4", counting from one.
                nameControl(edit, QString("Row %1, column %2").arg(row + 1).arg(column + 1));
                edit->setMinimumWidth(120);
                grid->addWidget(edit, row, column);
                m_edits.append(edit);
            }
        m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        auto *layout = new QVBoxLayout(this);
        if (fitting) {
            m_area = new ScreenFittingArea(contents, this);
            layout->addWidget(m_area);
        } else {
            // Without the area, the contents must be reparented into the dialog by hand.
            contents->setParent(this);
            layout->addWidget(contents);
        }
        layout->addWidget(m_buttons);
        // SetFixedSize keeps the dialog at exactly its layout's size hint, which lets the fitted
        // and plain dialogs be compared by size.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    ScreenFittingArea *area() const { return m_area; }
    // Edits are stored row by row, so row 11, column 3 is index 11 * 4 + 3 = 47, the last one.
    QLineEdit *edit(int row, int column) const { return m_edits.at(row * 4 + column); }
    QPushButton *ok() const { return m_buttons->button(QDialogButtonBox::Ok); }
    // Whether the widget lies wholly in the part of the dialog that shows.
    bool inSight(const QWidget *widget) const {
        // Works in dialog coordinates: the dialog's own rectangle, narrowed by the area's viewport
        // only when the widget lies in the scrolled contents, so OK below the area is judged
        // against the dialog alone.
        QRect shown = rect();
        if (m_area && m_area->widget()->isAncestorOf(widget))
            shown &= QRect(m_area->viewport()->mapTo(this, QPoint()), m_area->viewport()->size());
        return shown.contains(QRect(widget->mapTo(this, QPoint()), widget->size()));
    }

private:
    ScreenFittingArea *m_area = nullptr;
    QList<QLineEdit *> m_edits;
    QDialogButtonBox *m_buttons;
};

} // namespace

class UiKitTest : public QObject {
    Q_OBJECT
private slots:
    void digitsOnlyRefusesTypedSignAndLetters();
    void digitsOnlyPastesOnlyNumbers();
    void freeTextAcceptsAnything();
    void stepping_data();
    void stepping();
    void noButtonsMeansNoStepping();
    void typedValueStaysAsTyped();
    void returnReachesDefaultButton();

    void parseInteger_data();
    void parseInteger();
    void readerMessages_data();
    void readerMessages();
    void firstFailureStopsTheRest();

    void recorderKeepsOrderAndAnswers();
    void realBoxesLookRight();
    void driveLettersStayWithTheirPaths_data();
    void driveLettersStayWithTheirPaths();
    void boxesWrapNoPathAfterItsDrive();

    void accessibleNameMatchesBuddyName_data();
    void accessibleNameMatchesBuddyName();

    void fittingAreaScrollsOnlyWhatTheScreenCannotHold_data();
    void fittingAreaScrollsOnlyWhatTheScreenCannotHold();
    void fittingAreaBringsTheFocusedControlIntoSight();

    void searchableListChoosesWhatItsTextNames_data();
    void searchableListChoosesWhatItsTextNames();
};

void UiKitTest::digitsOnlyRefusesTypedSignAndLetters() {
    NumberEdit edit;
    // Digits-only mode is the default: the minus, letters, spaces, plus and dot are dropped as
    // typed, leaving 123.
    QTest::keyClicks(&edit, "-1a2 b+3.");
    QCOMPARE(edit.text(), QString("123"));

    // A sign put there by setValue stays, and digits typed after it are appended, giving -50.
    edit.setValue(-5);
    QCOMPARE(edit.text(), QString("-5"));
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "0");
    QCOMPARE(edit.text(), QString("-50"));
}

void UiKitTest::digitsOnlyPastesOnlyNumbers() {
    NumberEdit edit;
    QLineEdit *line = innerEdit(&edit);
    // Pasting is all or nothing: "12ab" is not a number, so none of it is inserted and the box
    // stays empty, while a whole signed number pastes.
    QApplication::clipboard()->setText("12ab");
    line->paste();
    QCOMPARE(edit.text(), QString(""));

    QApplication::clipboard()->setText("-12");
    line->paste();
    QCOMPARE(edit.text(), QString("-12"));

    // A sign pasted into the middle is no number either.
    line->setCursorPosition(2);
    QApplication::clipboard()->setText("-3");
    line->paste();
    QCOMPARE(edit.text(), QString("-12"));
}

void UiKitTest::freeTextAcceptsAnything() {
    NumberEdit edit;
    // FreeText turns the filter off, so letters, spaces and signs are all kept.
    edit.setInputMode(NumberEdit::FreeText);
    QTest::keyClicks(&edit, "abc -1");
    QCOMPARE(edit.text(), QString("abc -1"));
}

// Up and Down step by 1 and PageUp by 10, clamped to the spin range; a start outside the range
// goes to the nearest bound whichever way the key points, so 64 gives 63 for both Up and Down.
void UiKitTest::stepping_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up by one") << "5" << -16383 << 16383 << int(Qt::Key_Up) << "6";
    QTest::newRow("down below zero") << "0" << -16383 << 16383 << int(Qt::Key_Down) << "-1";
    QTest::newRow("page up by ten") << "5" << 0 << 63 << int(Qt::Key_PageUp) << "15";
    // 60 + 10 = 70 lies past 63, so the result is 63.
    QTest::newRow("page up stops at max") << "60" << 0 << 63 << int(Qt::Key_PageUp) << "63";
    QTest::newRow("above range, down") << "64" << 0 << 63 << int(Qt::Key_Down) << "63";
    QTest::newRow("above range, up") << "64" << 0 << 63 << int(Qt::Key_Up) << "63";
    QTest::newRow("below range, up") << "-4" << 1 << 28 << int(Qt::Key_Up) << "1";
    // "abc" reads as 0, so Up gives 1 in the wide range; in 1 to 28, where 0 lies below the range,
    // the result is 1 as well.
    QTest::newRow("not a number, 0 in range") << "abc" << -16383 << 16383 << int(Qt::Key_Up) << "1";
    QTest::newRow("not a number, 0 below range") << "abc" << 1 << 28 << int(Qt::Key_Up) << "1";
    QTest::newRow("empty") << "" << 0 << 63 << int(Qt::Key_Up) << "1";
    QTest::newRow("stops at max") << "63" << 0 << 63 << int(Qt::Key_Up) << "63";
    QTest::newRow("stops at min") << "0" << 0 << 63 << int(Qt::Key_Down) << "0";
    // 16383 must come out without a group separator, though US English would format it as
    // "16,383".
    QTest::newRow("no thousands separator") << "16382" << -16383 << 16383 << int(Qt::Key_Up) << "16383";
    QTest::newRow("surrounding spaces") << " 7 " << 0 << 63 << int(Qt::Key_Up) << "8";
}

void UiKitTest::stepping() {
    QFETCH(QString, start);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, key);
    QFETCH(QString, expected);

    // The default locale is saved and set to US English, so number formatting does not depend on
    // the machine, and it is restored at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    NumberEdit edit;
    // FreeText lets setText put letters and spaces in the box, so the stepping rules for them can
    // be checked.
    edit.setInputMode(NumberEdit::FreeText);
    edit.setSpinRange(min, max);
    edit.setText(start);
    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(edit.text(), expected);
    QLocale::setDefault(previous);
}

void UiKitTest::noButtonsMeansNoStepping() {
    NumberEdit edit;
    // With the spin buttons hidden, Up and PageDown leave the value alone as well.
    edit.setSpinButtonsVisible(false);
    edit.setValue(5);
    QTest::keyClick(&edit, Qt::Key_Up);
    QTest::keyClick(&edit, Qt::Key_PageDown);
    QCOMPARE(edit.text(), QString("5"));
}

void UiKitTest::typedValueStaysAsTyped() {
    Form form(1);
    NumberEdit *edit = form.number(0);
    edit->setSpinRange(0, 63);
    edit->setFocus();
    // Leading zeros and a value above 63 survive losing the focus: the box neither reformats nor
    // clamps on focus out.
    QTest::keyClicks(edit, "0099");
    form.line()->setFocus();
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->text(), QString("0099"));
}

void UiKitTest::returnReachesDefaultButton() {
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new NumberEdit(&dialog);
    auto *button = new QPushButton("OK", &dialog);
    button->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(button);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy clicked(button, &QPushButton::clicked);

    edit->setFocus();
    QTest::keyClicks(edit, "12");
    // Return is not consumed by the box: the dialog's default button is clicked exactly once and
    // the text stays "12".
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(edit->text(), QString("12"));
}

// Surrounding spaces and one leading sign are allowed, and the full int range parses; one past it,
// an empty text, a lone sign, decimals, inner spaces, hex and group separators are refused.
void UiKitTest::parseInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("signs and spaces") << " -7 " << true << -7;
    QTest::newRow("plus") << "+3" << true << 3;
    QTest::newRow("int max") << "2147483647" << true << 2147483647;
    // The literal is a long long because 2147483648 does not fit in int before the minus applies.
    QTest::newRow("int min") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("over int max") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("inner space") << "1 2" << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("group separator") << "16,383" << false << 0;
}

void UiKitTest::parseInteger() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    // An empty optional means invalid; the value is compared only for valid rows.
    const std::optional<int> parsed = FieldReader::parseInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

// The read column names a FieldReader method followed by its arguments, separated by spaces; an
// empty message means the read must succeed without a warning.
void UiKitTest::readerMessages_data() {
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("message");

    const QString integer = "Please enter an integer.";
    const QString positive = "Please enter a positive integer.";
    QTest::newRow("integer ok") << "integer"
                                << "-12" << -12 << "";
    QTest::newRow("integer empty") << "integer"
                                   << "" << 0 << integer;
    QTest::newRow("between ok") << "between 1 28"
                                << "28" << 28 << "";
    QTest::newRow("between above") << "between 1 28"
                                   << "29" << 0 << "Please enter an integer between 1 and 28.";
    QTest::newRow("between below") << "between 0 12"
                                   << "-1" << 0 << "Please enter an integer between 0 and 12.";
    QTest::newRow("between not a number") << "between 1 28"
                                          << "x" << 0 << integer;
    // nonNegative accepts 0, and for -1 or an empty box it shows the positive-integer message.
    QTest::newRow("non-negative zero") << "nonNegative"
                                       << "0" << 0 << "";
    QTest::newRow("non-negative minus") << "nonNegative"
                                        << "-1" << 0 << positive;
    QTest::newRow("non-negative empty") << "nonNegative"
                                        << "" << 0 << positive;
    // Fifteen characters are allowed and sixteen fail; the result is the length of the returned
    // text, 0 on failure.
    QTest::newRow("text at limit") << "text 15"
                                   << "123456789012345" << 15 << "";
    QTest::newRow("text over limit") << "text 15"
                                     << "1234567890123456" << 0 << "Please enter no more than 15 characters.";
}

void UiKitTest::readerMessages() {
    QFETCH(QString, read);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(QString, message);

    Form form(1);
    NumberEdit *edit = form.number(0);
    edit->setInputMode(NumberEdit::FreeText);
    // The same text goes into both the number box and the line edit, because the number reads use
    // the box and the text read uses the line.
    edit->setText(text);
    form.line()->setText(text);

    // The recorder captures every box shown while it lives, so the reader's warning does not block
    // the test as a modal box.
    MessageBox::Recorder messages;
    FieldReader reader(&form);
    const QStringList words = read.split(' ');
    // -999 survives only if read names no method, and it then fails the comparison.
    int result = -999;
    if (words[0] == "integer")
        result = reader.integer(edit);
    else if (words[0] == "between")
        result = reader.integerBetween(edit, words[1].toInt(), words[2].toInt());
    else if (words[0] == "nonNegative")
        result = reader.nonNegative(edit);
    else if (words[0] == "text")
        result = int(reader.text(form.line(), words[1].toInt()).size());

    QCOMPARE(result, expected);
    // ok() is false exactly when a message was expected, and exactly one warning is recorded then.
    QCOMPARE(reader.ok(), message.isEmpty());
    QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void UiKitTest::firstFailureStopsTheRest() {
    // After the first failing read, later reads return empty values without a warning: "99" would
    // be valid and the line is too long for 5, yet both give empty results, and require adds
    // nothing.
    Form form(3);
    form.number(0)->setValue(12);
    form.number(1)->setText("");
    form.number(2)->setText("99");
    form.line()->setText("far too long a name");
    QTest::keyClicks(form.number(1), "4x5"); // digits only: the box holds "45"
    form.number(1)->setInputMode(NumberEdit::FreeText);
    // Box 1 now holds "45x", which is not an integer, so the second read is the first to fail.
    QTest::keyClicks(form.number(1), "x");
    // Focus is moved away, so the checks below prove that the reader moved it back to the failing
    // box.
    form.line()->setFocus();

    MessageBox::Recorder messages;
    FieldReader reader(&form);
    QCOMPARE(reader.integer(form.number(0)), 12);
    QVERIFY(reader.ok());
    QCOMPARE(reader.integerBetween(form.number(1), 0, 99), 0);
    QCOMPARE(reader.integer(form.number(2)), 0);
    QCOMPARE(reader.text(form.line(), 5), QString());
    reader.require(false, form.number(2), "never shown");
    QVERIFY(!reader.ok());

    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages().first().kind, MessageBox::Recorder::Kind::Warning);
    QCOMPARE(messages.messages().first().text, QString("Please enter an integer."));
    // The failing box gets the focus with all of its text selected, ready to be typed over.
    QCOMPARE(QApplication::focusWidget(), form.number(1));
    QCOMPARE(innerEdit(form.number(1))->selectedText(), QString("45x"));
}

void UiKitTest::recorderKeepsOrderAndAnswers() {
    using Kind = MessageBox::Recorder::Kind;
    MessageBox::Recorder outer;
    {
        // While the inner recorder lives it takes every box: questions are answered from its
        // queue, then No once the queue is empty.
        MessageBox::Recorder inner;
        inner.queueAnswer(true);
        MessageBox::warning(nullptr, "first");
        QVERIFY(MessageBox::question(nullptr, "second"));
        QVERIFY(!MessageBox::question(nullptr, "third")); // queue empty: No
        const QList<MessageBox::Recorder::Message> expected{
            {Kind::Warning, "first"}, {Kind::Question, "second"}, {Kind::Question, "third"}};
        QCOMPARE(inner.messages(), expected);
    }
    // Once the inner recorder is gone the outer one records again, and it never saw the inner
    // recorder's boxes.
    MessageBox::warning(nullptr, "after");
    QCOMPARE(outer.texts(), QStringList{"after"});
}

void UiKitTest::realBoxesLookRight() {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool noIsDefault = false;
    // Queues a zero-delay timer that fires once the box's own event loop runs; it reads the active
    // modal box, then closes it with the given key.
    const auto inspectAndPress = [&](Qt::Key key) {
        // key is copied because inspectAndPress returns before the timer fires; the results go by
        // reference into the test's locals, which outlive the box.
        QTimer::singleShot(0, [&, key] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            icon = box->icon();
            buttons = int(box->buttons().size());
            noIsDefault = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, key);
        });
    };

    // A warning has the "rosmer" title, a warning icon and a single button, which Return presses.
    inspectAndPress(Qt::Key_Return);
    MessageBox::warning(nullptr, "Inventory Full.");
    QCOMPARE(title, QString("rosmer"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, 1);

    // A question also has the warning icon, with two buttons and No as the default, so Return
    // answers No.
    inspectAndPress(Qt::Key_Return);
    QVERIFY(!MessageBox::question(nullptr, "Really?"));
    QCOMPARE(title, QString("rosmer"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, 2);
    QVERIFY(noIsDefault);

    // Pressing Y answers Yes.
    inspectAndPress(Qt::Key_Y);
    QVERIFY(MessageBox::question(nullptr, "Really?"));
}

// The joiner goes between a drive letter's colon and the slash or backslash after it; a letter
// joined to a word before it, as in "Gold:" or "xC:", a letter such as ü, a digit, a colon with no
// slash after it, and the colon in an address are all left as they are.
void UiKitTest::driveLettersStayWithTheirPaths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString joiner(QChar(0x2060));

    QTest::newRow("backslash") << "C:\\Games\\Saves"
                               << "C:" + joiner + "\\Games\\Saves";
    QTest::newRow("slash, lower case, after a word")
        << "rosmer: d:/Games: no such file or folder"
        << "rosmer: d:" + joiner + "/Games: no such file or folder";
    QTest::newRow("two paths") << "From E:\\a to F:\\b"
                               << "From E:" + joiner + "\\a to F:" + joiner + "\\b";
    QTest::newRow("long form") << "\\\\?\\C:\\Games"
                               << "\\\\?\\C:" + joiner + "\\Games";
    QTest::newRow("address") << "see http://example.org"
                             << "see http://example.org";
    QTest::newRow("word before the colon") << "Gold:\\5 xC:\\a"
                                           << "Gold:\\5 xC:\\a";
    QTest::newRow("drive alone") << "Drive C: is full."
                                 << "Drive C: is full.";
    QTest::newRow("not a drive letter")
        << QString::fromUtf8("ü:\\a 1:\\b") << QString::fromUtf8("ü:\\a 1:\\b");
}

void UiKitTest::driveLettersStayWithTheirPaths() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // shownText returns the text as the box displays it, with the joiners inserted.
    QCOMPARE(MessageBox::shownText(text), shown);
}

void UiKitTest::boxesWrapNoPathAfterItsDrive() {
    // A long path followed by a long message makes word wrap likely to break right after "C:" at
    // some widths.
    const QString text =
        "rosmer: C:\\Games\\Thornreach VII\\Saves\\save003.qel: the file is in use by another "
        "program, most likely the game; close it and try again";
    QString labelText, accessibleText, boxText, copied;
    QFont font;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto *label = box->findChild<QLabel *>("qt_msgbox_label");
        QVERIFY(label);
        labelText = label->text();
        font = label->font();
        accessibleText = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        boxText = box->text();
        // A copy of the selected text, as any style that lets it be selected makes it.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setSelection(0, int(label->text().size()));
        QTest::keySequence(label, QKeySequence::Copy);
        copied = QApplication::clipboard()->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBox::warning(nullptr, text);

    // The label shows the joined text, while its accessible name and a copy of its selection keep
    // the original, so screen readers and the clipboard never see the joiner.
    QCOMPARE(labelText, MessageBox::shownText(text));
    QCOMPARE(boxText, labelText);
    QCOMPARE(accessibleText, text);
    QCOMPARE(copied, text);

    // Every width at which word wrap would end a line with "C:" keeps the drive with its path.
    const auto lineEnds = [&](const QString &laidOut, qreal width) {
        QTextLayout layout(laidOut, font);
        layout.setTextOption(QTextOption(Qt::AlignLeft));
        layout.beginLayout();
        QStringList ends;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ends.append(
                laidOut.mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed().right(2));
        }
        layout.endLayout();
        return ends;
    };
    int widthsThatBreakThere = 0;
    // For widths of 40 to 399 pixels, wherever the plain text breaks right after "C:", the shown
    // text must not; the count proves at least one such width was met, so the check cannot pass
    // without testing anything.
    for (int width = 40; width < 400; ++width) {
        if (!lineEnds(text, width).contains("C:"))
            continue;
        ++widthsThatBreakThere;
        QVERIFY2(!lineEnds(labelText, width).contains("C:"), qPrintable(QString("at %1 pixels").arg(width)));
    }
    QVERIFY(widthsThatBreakThere > 0);
}

// A mnemonic ampersand is dropped, "&&" becomes one "&", and a trailing "&" is kept.
void UiKitTest::accessibleNameMatchesBuddyName_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");

    QTest::newRow("mnemonic") << "&Path:"
                              << "Path:";
    QTest::newRow("no mnemonic") << "Exp.:"
                                 << "Exp.:";
    QTest::newRow("doubled ampersand") << "Date && &Time"
                                       << "Date & Time";
    QTest::newRow("trailing ampersand") << "Gold&"
                                        << "Gold&";
}

void UiKitTest::accessibleNameMatchesBuddyName() {
    QFETCH(QString, label);
    QFETCH(QString, name);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *ourLabel = new QLabel(label, &window);
    auto *ours = new NumberEdit(&window);
    auto *qtLabel = new QLabel(label, &window);
    auto *qts = new QLineEdit(&window);
    for (QWidget *widget : {static_cast<QWidget *>(ourLabel), static_cast<QWidget *>(ours),
                            static_cast<QWidget *>(qtLabel), static_cast<QWidget *>(qts)})
        layout->addWidget(widget);
    // labelControl makes the edit the label's buddy and gives it the name Qt derives for a plain
    // line edit from its buddy label, which is read back through Qt's accessible interface.
    labelControl(ourLabel, ours);
    qtLabel->setBuddy(qts);

    QCOMPARE(ourLabel->buddy(), ours);
    QCOMPARE(ours->accessibleName(), name);
    QCOMPARE(QAccessible::queryAccessibleInterface(qts)->text(QAccessible::Name), name);

    // nameControl replaces the name taken from the label.
    nameControl(ours, "Base level");
    QCOMPARE(ours->accessibleName(), QString("Base level"));
}

void UiKitTest::fittingAreaScrollsOnlyWhatTheScreenCannotHold_data() {
    QTest::addColumn<QSize>("spare"); // the screen's room beyond the dialog's whole size and frame
    QTest::addColumn<bool>("scrollsDown");
    QTest::addColumn<bool>("scrollsAcross");
    QTest::newRow("room to spare") << QSize(200, 200) << false << false;
    QTest::newRow("exactly enough") << QSize(0, 0) << false << false;
    QTest::newRow("too short") << QSize(200, -100) << true << false;
    QTest::newRow("too narrow") << QSize(-100, 200) << false << true;
    QTest::newRow("too small both ways") << QSize(-100, -100) << true << true;
}

// A screen smaller than the plain dialog plus its frame must make the area scroll only in the
// directions that lack room; with a spare of (200, -100) the width fits but the height is 100
// pixels short, so only the vertical bar shows.
void UiKitTest::fittingAreaScrollsOnlyWhatTheScreenCannotHold() {
    QFETCH(QSize, spare);
    QFETCH(bool, scrollsDown);
    QFETCH(bool, scrollsAcross);
    FittedDialog plain(false);
    plain.show();
    FittedDialog fitted(true);
    fitted.show();
    // Where it fits, the area changes nothing: the dialog is as large as without it.
    QCOMPARE(fitted.size(), plain.size());

    // The frame margins are added to the dialog's size when it is compared with the screen, as a
    // window's frame must fit on the screen too.
    const QMargins frame = fitted.area()->windowFrame();
    const QSize screen =
        plain.size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()) + spare;
    fitted.area()->fitInto(screen);
    QCoreApplication::processEvents(); // the area shows or hides its scroll bars once back in the loop
    // After fitting, the dialog stays fixed in size.
    QVERIFY(fitted.minimumSize() == fitted.maximumSize());
    if (!scrollsDown && !scrollsAcross)
        QCOMPARE(fitted.size(), plain.size());
    // The dialog and its frame must fit the given screen in both directions.
    QVERIFY(fitted.width() + frame.left() + frame.right() <= screen.width());
    QVERIFY(fitted.height() + frame.top() + frame.bottom() <= screen.height());
    QCOMPARE(fitted.area()->verticalScrollBar()->isVisible(), scrollsDown);
    QCOMPARE(fitted.area()->horizontalScrollBar()->isVisible(), scrollsAcross);
    // The contents keep their size, whatever part of them shows; OK is always in sight.
    QCOMPARE(fitted.area()->widget()->size(), plain.edit(0, 0)->parentWidget()->size());
    QVERIFY(fitted.inSight(fitted.ok()));
    // The last edit, at the bottom right, is in sight only when nothing scrolls.
    QCOMPARE(fitted.inSight(fitted.edit(11, 3)), !scrollsDown && !scrollsAcross);

    // A roomy screen again: all of it shows once more.
    fitted.area()->fitInto(screen + QSize(400, 400));
    QCoreApplication::processEvents();
    QCOMPARE(fitted.size(), plain.size());
    QVERIFY(!fitted.area()->verticalScrollBar()->isVisible());
}

void UiKitTest::fittingAreaBringsTheFocusedControlIntoSight() {
    FittedDialog fitted(true);
    fitted.show();
    fitted.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fitted));
    const QSize whole = fitted.size();
    const QMargins frame = fitted.area()->windowFrame();
    // The screen is half the dialog's size each way, so edit(0, 0) at the top left shows and
    // edit(11, 3) at the bottom right does not.
    fitted.area()->fitInto(QSize(whole.width() / 2 + frame.left() + frame.right(),
                                 whole.height() / 2 + frame.top() + frame.bottom()));
    QCoreApplication::processEvents();
    QVERIFY(fitted.inSight(fitted.edit(0, 0)));
    QVERIFY(!fitted.inSight(fitted.edit(11, 3)));

    // Tab steps through the edits into the hidden part, and back; the area takes no focus itself.
    fitted.edit(0, 0)->setFocus();
    // 47 Tabs from the first edit reach the 48th, edit(11, 3), going row by row; one more reaches
    // OK, which shows that neither the area nor its viewport is a Tab stop.
    for (int step = 1; step < 48; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fitted.edit(11, 3));
    QVERIFY(fitted.inSight(fitted.edit(11, 3)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fitted.ok());
    // Focus moved by other means than Tab scrolls too.
    fitted.edit(0, 0)->setFocus();
    QVERIFY(fitted.inSight(fitted.edit(0, 0)));
}

// Only an exact full name in the same case counts; a prefix, other letter case or empty text
// disables the button.
void UiKitTest::searchableListChoosesWhatItsTextNames_data() {
    QTest::addColumn<bool>("typed"); // or set by assistive technology
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("added"); // empty: the button is disabled and adds nothing
    QTest::newRow("a name set by a screen reader") << false << "Poleaxe"
                                                   << "Poleaxe";
    QTest::newRow("a name typed, then a click") << true << "Leather Belt"
                                                << "Leather Belt";
    QTest::newRow("a part of a name set by a screen reader") << false << "Pole"
                                                             << "";
    QTest::newRow("a part of a name typed, then a click") << true << "Leather"
                                                          << "";
    QTest::newRow("a name in other letters' case") << false << "poleaxe"
                                                   << "";
    QTest::newRow("no name at all") << false << ""
                                    << "";
}

// Whatever puts a text into the box, the button acts on the entry the text names, and on none while
// it names none: never on the entry chosen before.
void UiKitTest::searchableListChoosesWhatItsTextNames() {
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, added);
    QWidget window;
    auto *list = new QComboBox(&window);
    list->addItems({"Brass Ring", "Leather Belt", "Poleaxe", "Ring"});
    auto *add = new QPushButton("Add", &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    layout->addWidget(add);
    // The button starts enabled while an entry is current.
    makeSearchable(list, add);
    QStringList adds;
    // Each click records the text of the current entry, which is what the button acts on.
    connect(add, &QPushButton::clicked, [&] { adds << list->itemText(list->currentIndex()); });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(add->isEnabled());

    if (typed) {
        list->setFocus();
        // Ctrl+A selects the box's text so the typed name replaces it; the other branch sets the
        // value through the accessibility interface, as a screen reader would.
        QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(list->lineEdit(), text);
    } else {
        QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(list->lineEdit());
        QVERIFY(edit);
        edit->setText(QAccessible::Value, text);
    }
    QCOMPARE(list->currentText(), text);
    // The box shows the text either way, and the button is enabled only when that text names an
    // entry.
    QCOMPARE(add->isEnabled(), !added.isEmpty());
    // A click on the disabled button does nothing, so nothing is recorded; on a match the current
    // entry is the named one, not the entry current before.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(adds, added.isEmpty() ? QStringList() : QStringList{added});
    if (!added.isEmpty())
        QCOMPARE(list->currentText(), added);
}

// QTEST_MAIN creates the application and runs every slot of UiKitTest, the data slots feeding
// their tests row by row.
QTEST_MAIN(UiKitTest)
#include "UiKitTest.moc"
