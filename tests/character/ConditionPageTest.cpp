/*
 * Drives a shown ConditionPage over a save opened from a prepared party block. It checks the
 * layout of the condition groups, how each stored timestamp is shown as whole days and hours
 * relative to kNow, and how store() writes the rows back. Each test sets slots with
 * OpenedSave::put, opens the save, acts through the page's widgets, then reads the document back
 * with read or blockOf. A refused store is expected to leave the block exactly as it was.
 */
#include "ConditionPage.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "PageFixture.h"
#include "ShownTimeLeft.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace PageFixture;

class ConditionPageTest : public QObject {
    Q_OBJECT

private slots:
    void conditionGroupsAndRows();
    void conditionLoadAndUnchangedStore();
    void conditionStoreRewritesEverySlot();
    void conditionValidationOrder();
};

void ConditionPageTest::conditionGroupsAndRows() {
    OpenedSave save(baseBlock());
    auto page = shownPage<ConditionPage>(save.document);

    // The four label lists hold 18 labels in all, one per condition. Poison and Diseased each
    // appear in three groups, so a label's text alone cannot tell rows apart.
    const QList<QPair<QString, QStringList>> groups = {
        {"Mild (Green)", {"Cursed:", "Weak:", "Afraid:", "Drunk:", "Insane:", "Poison:", "Diseased:"}},
        {"Medium (Yellow)", {"Asleep:", "Poison:", "Diseased:", "Paralyzed:", "Unconscious:"}},
        {"Severe (Red)", {"Poison:", "Diseased:", "Dead:", "Stoned:", "Eradicated:"}},
        {"Other", {"Zombie:"}},
    };
    QMap<QString, QGroupBox *> boxes;
    for (QGroupBox *box : page->findChildren<QGroupBox *>())
        boxes[box->title()] = box;
    QCOMPARE(boxes.size(), 4);
    for (const auto &[title, labels] : groups) {
        QVERIFY2(boxes.contains(title), qPrintable(title));
        QStringList shown;
        // Only labels with a buddy are counted, which leaves out any other text in the box. The
        // comparison relies on the order in which findChildren returns them.
        for (QLabel *label : boxes[title]->findChildren<QLabel *>())
            if (label->buddy())
                shown << label->text();
        QCOMPARE(shown, labels);
    }
    // Mild and Other on the left, Medium above Severe on the right.
    QCOMPARE(boxes["Other"]->x(), boxes["Mild (Green)"]->x());
    QVERIFY(boxes["Other"]->y() > boxes["Mild (Green)"]->y());
    QCOMPARE(boxes["Severe (Red)"]->x(), boxes["Medium (Yellow)"]->x());
    QVERIFY(boxes["Medium (Yellow)"]->x() > boxes["Mild (Green)"]->x());
    QVERIFY(boxes["Severe (Red)"]->y() > boxes["Medium (Yellow)"]->y());

    // Accessible names carry the severity, which the visible Poison and Diseased labels leave out.
    QCOMPARE(page->row(Condition::PoisonMedium).present->accessibleName(), QString("Poison (medium)"));
    QCOMPARE(page->row(Condition::DiseasedSevere).hours->accessibleName(),
             QString("Diseased (severe) hours"));
    QStringList names;
    for (const QWidget *control : page->findChildren<QWidget *>())
        if (!control->accessibleName().isEmpty())
            names << control->accessibleName();
    // Each condition has three named controls: its check box and its Days and Hours boxes.
    // Counting again after removing duplicates proves every name is distinct.
    QCOMPARE(names.size(), 3 * kConditionCount);
    names.removeDuplicates();
    QCOMPARE(names.size(), 3 * kConditionCount);
}

void ConditionPageTest::conditionLoadAndUnchangedStore() {
    auto block = baseBlock();
    // Weak started 2 days 5 hours 40 minutes before kNow. The page shows 2 and 5 and drops the 40
    // minutes, so even an unchanged store writes back kNow minus 2 days 5 hours.
    OpenedSave::put<std::int64_t>(block, conditionAt(Condition::Weak),
                                  kNow - (2 * kDay + 5 * kHour + 40 * kMinute));
    // A time 90 minutes after kNow shows as 0 days and -1 hours. The leftover 30 minutes are
    // dropped toward zero, so the store writes kNow plus 60 minutes.
    OpenedSave::put<std::int64_t>(block, conditionAt(Condition::Drunk), kNow + 90 * kMinute);
    // 30 hours before kNow shows as 1 day and 6 hours, and stores back unchanged because no
    // minutes are lost.
    OpenedSave::put<std::int64_t>(block, conditionAt(Condition::Zombie), kNow - 30 * kHour);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<ConditionPage>(doc);

    auto shows = [&](Condition condition, bool present, const QString &days, const QString &hours) {
        const auto &row = page->row(condition);
        return row.present->isChecked() == present && row.days->text() == days && row.hours->text() == hours;
    };
    QVERIFY(shows(Condition::Weak, true, "2", "5"));
    QVERIFY(shows(Condition::Drunk, true, "0", "-1"));
    QVERIFY(shows(Condition::Zombie, true, "1", "6"));
    QVERIFY(shows(Condition::Cursed, false, "0", "0"));

    // Store writes the shown whole days and hours rather than the loaded bytes, so minutes dropped
    // on load stay dropped. A zero slot loads unchecked and stays zero.
    QVERIFY(page->store());
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Weak)), kNow - (2 * kDay + 5 * kHour));
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Drunk)), kNow + 60 * kMinute);
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Zombie)), kNow - 30 * kHour);
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Cursed)), 0);
}

void ConditionPageTest::conditionStoreRewritesEverySlot() {
    auto block = baseBlock();
    OpenedSave::put<std::int64_t>(block, conditionAt(Condition::Dead), kNow - kDay);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<ConditionPage>(doc);

    // Checked with Hr above 23; cleared with values typed; values typed for an unchecked box.
    QTest::mouseClick(page->row(Condition::PoisonMedium).present, Qt::LeftButton);
    // Hours above 23 are taken as they stand: 30 hours is stored as kNow minus 30 hours.
    typeInto(page->row(Condition::PoisonMedium).hours, "30");
    // Dead was loaded as present, so this click clears it. Its typed 4 days are then ignored and
    // its slot becomes 0.
    QTest::mouseClick(page->row(Condition::Dead).present, Qt::LeftButton);
    typeInto(page->row(Condition::Dead).days, "4");
    typeInto(page->row(Condition::Stoned).days, "9");
    QTest::mouseClick(page->row(Condition::Insane).present, Qt::LeftButton);
    // A negative day count puts the time after kNow, so -1 day stores kNow plus one day.
    typeInto(page->row(Condition::Insane).days, "-1");
    // A slot changed behind the page's back is rewritten too: every store writes all 18.
    (void)doc.setCondition(member(kMember), Condition::Afraid, true, {3, 0, 0});
    QVERIFY(page->store());

    for (int k = 0; k < kConditionCount; ++k) {
        const auto condition = static_cast<Condition>(k);
        // Every slot except PoisonMedium and Insane is expected to hold 0, including Dead, Stoned
        // and Afraid.
        std::int64_t expected = 0;
        if (condition == Condition::PoisonMedium)
            expected = kNow - 30 * kHour;
        else if (condition == Condition::Insane)
            expected = kNow + kDay;
        QCOMPARE(read<std::int64_t>(doc, conditionAt(condition)), expected);
    }
    // Reloading shows the stored 30 hours normalised into 1 day and 6 hours.
    page->load();
    QCOMPARE(page->row(Condition::PoisonMedium).days->text(), QString("1"));
    QCOMPARE(page->row(Condition::PoisonMedium).hours->text(), QString("6"));
    QCOMPARE(page->row(Condition::Dead).days->text(), QString("0"));
}

void ConditionPageTest::conditionValidationOrder() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<ConditionPage>(doc);
    const auto before = blockOf(doc);
    // Eradicated is checked so that its Days box is validated later; unchecked rows are not.
    QTest::mouseClick(page->row(Condition::Eradicated).present, Qt::LeftButton);

    MessageBox::Recorder messages;
    // Three rows get non-integers, yet only one message is shown for the whole store. The test
    // expects focus on the Asleep Hours box, the one typed last.
    typeInto(page->row(Condition::Zombie).days, "z");
    typeInto(page->row(Condition::Cursed).days, "c");
    typeInto(page->row(Condition::Asleep).hours, "1.5");
    QVERIFY(!page->store());
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QVERIFY(page->row(Condition::Asleep).hours->hasFocus());

    // A time span whose minutes do not fit 32 bits, either sign, is refused at its Days box.
    for (const QString &days : {QString("1491309"), QString("-1491309")}) {
        messages.clear();
        // Resetting the earlier bad entries to 0 leaves the oversized span as the only error.
        for (auto condition : {Condition::Zombie, Condition::Cursed, Condition::Asleep})
            typeInto(condition == Condition::Asleep ? page->row(condition).hours : page->row(condition).days,
                     "0");
        // 1491309 days is 2147484960 minutes, just past 2147483647, the largest signed 32-bit
        // value. The negative span likewise goes past -2147483648.
        typeInto(page->row(Condition::Eradicated).days, days);
        // Focus is moved elsewhere first, so the check that follows shows the store itself moves
        // focus to the refused box.
        page->row(Condition::Zombie).hours->setFocus();
        QVERIFY(!page->store());
        QCOMPARE(messages.texts(), QStringList{"Please enter a shorter time span."});
        QVERIFY(page->row(Condition::Eradicated).days->hasFocus());
    }
    // An unchecked row's span is never used, so it is not refused.
    typeInto(page->row(Condition::Eradicated).days, "1491308");
    // Stoned is unchecked, so its far larger span is never checked.
    typeInto(page->row(Condition::Stoned).days, "99999999");
    // Typing alone and the two refused stores wrote nothing; only a successful store() changes the
    // document.
    QCOMPARE(blockOf(doc), before);
    QVERIFY(page->store());
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Eradicated)), kNow - 1491308 * kDay);
}

QTEST_MAIN(ConditionPageTest)
#include "ConditionPageTest.moc"
