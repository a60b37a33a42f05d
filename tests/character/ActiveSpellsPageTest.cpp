/*
 * Drives ActiveSpellsPage through its widgets against a save built from baseBlock: the spell
 * buttons laid out in columns of eight, the days, hours, minutes, power and skill fields that show
 * the selected spell and store into it when left, Add All and Remove All, refusals of bad input,
 * and the time-left marks on running spells. Each test writes expiry, power and skill values at
 * spellAt offsets in the block, opens the save, shows the page, clicks or types, and compares
 * widget texts, the document's values or the raw block.
 */
#include "ActiveSpellsPage.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "PageFixture.h"
#include "ShownTimeLeft.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace PageFixture;

class ActiveSpellsPageTest : public QObject {
    Q_OBJECT

private slots:
    void activeSpellsButtonsRunColumnByColumn();
    void activeSpellsSelectingReadsTheSpell();
    void activeSpellsLeavingAFieldStoresIntoTheSelectedSpell();
    void activeSpellsAddAllAndRemoveAll();
    void activeSpellsRefusedFieldKeepsTheFocusAndTheSelection();
    void activeSpellsRunningAreMarked();
};

void ActiveSpellsPageTest::activeSpellsButtonsRunColumnByColumn() {
    OpenedSave save(baseBlock());
    auto page = shownPage<ActiveSpellsPage>(save.document);

    const QStringList captions = {"Air Res",
                                  "Bless",
                                  "Body Res",
                                  "Earth Res",
                                  "Fate",
                                  "Fire Res",
                                  "Hammerhands",
                                  "Haste",
                                  "Heroism",
                                  "Mind Res",
                                  "Pain Reflection",
                                  "Preservation",
                                  "Regeneration",
                                  "Shield",
                                  "Stoneskin",
                                  "Tmp_Accuracy",
                                  "Tmp_Endurance",
                                  "Tmp_Intelligence",
                                  "Tmp_Luck",
                                  "Tmp_Might",
                                  "Tmp_Personality",
                                  "Tmp_Speed",
                                  "Water Res",
                                  "Water Breathing"};
    // Buttons fill columns of eight: button e shares its column with e - e % 8 and its row with e
    // % 8, e.g. e = 10 sits in the column of 8 and the row of 2, to the right of 2.
    for (int e = 0; e < kActiveSpellCount; ++e) {
        const QPushButton *button = page->spellButton(static_cast<ActiveSpell>(e));
        const QPushButton *columnTop = page->spellButton(static_cast<ActiveSpell>(e - e % 8));
        const QPushButton *rowStart = page->spellButton(static_cast<ActiveSpell>(e % 8));
        QCOMPARE(button->text(), captions[e]);
        QCOMPARE(button->x(), columnTop->x());
        QCOMPARE(button->y(), rowStart->y());
        if (e >= 8)
            QVERIFY(button->x() > page->spellButton(static_cast<ActiveSpell>(e - 8))->x());
    }
    // The skill list holds 5 entries and starts on None.
    QCOMPARE(page->skillList()->count(), 5);
    QCOMPARE(page->skillList()->currentText(), QString("None"));
}

void ActiveSpellsPageTest::activeSpellsSelectingReadsTheSpell() {
    auto block = baseBlock();
    // Expiry is a 64-bit time at spellAt(e), power a 16-bit value 8 bytes on and skill another 10
    // bytes on.
    auto putSpell = [&](int e, std::int64_t expiry, std::int16_t power, std::int16_t skill) {
        OpenedSave::put<std::int64_t>(block, spellAt(e), expiry);
        OpenedSave::put<std::int16_t>(block, spellAt(e) + 8, power);
        OpenedSave::put<std::int16_t>(block, spellAt(e) + 10, skill);
    };
    // Bless ends 1 d 2 h 3 min after kNow, so the fields read days 1, hours 2, minutes 3, then
    // power 7 and skill index 3.
    putSpell(1, kNow + kDay + 2 * kHour + 3 * kMinute, 7, 3);
    putSpell(2, kNow - kMinute, 8, 2); // expired
    putSpell(3, kNow + kHour, -4, 9);  // a skill the list does not have
    OpenedSave save(block);
    auto page = shownPage<ActiveSpellsPage>(save.document);

    auto fields = [&] {
        return QStringList{page->daysEdit()->text(), page->hoursEdit()->text(), page->minutesEdit()->text(),
                           page->powerEdit()->text(), QString::number(page->skillList()->currentIndex())};
    };
    QTest::mouseClick(page->spellButton(ActiveSpell::Bless), Qt::LeftButton);
    QCOMPARE(fields(), QStringList({"1", "2", "3", "7", "3"}));
    QTest::mouseClick(page->spellButton(ActiveSpell::BodyRes), Qt::LeftButton);
    // An expired spell reads as all zeros, its stored power and skill included.
    QCOMPARE(fields(), QStringList({"0", "0", "0", "0", "0"}));
    QTest::mouseClick(page->spellButton(ActiveSpell::EarthRes), Qt::LeftButton);
    // One hour left; power -4 shows as stored, and skill 9, not in the list, leaves the list with
    // no selection, index -1.
    QCOMPARE(fields(), QStringList({"0", "1", "0", "-4", "-1"}));
}

void ActiveSpellsPageTest::activeSpellsLeavingAFieldStoresIntoTheSelectedSpell() {
    auto block = baseBlock();
    OpenedSave::put<std::int16_t>(block, spellAt(4) + 10, 9);
    OpenedSave::put<std::int64_t>(block, spellAt(4), kNow + kHour);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<ActiveSpellsPage>(doc);

    // Nothing selected yet: leaving a field stores nothing.
    typeInto(page->daysEdit(), "3");
    QTest::keyClick(page->daysEdit(), Qt::Key_Tab);
    QCOMPARE(blockOf(doc), block);

    QTest::mouseClick(page->spellButton(ActiveSpell::Haste), Qt::LeftButton);
    typeInto(page->minutesEdit(), "150");
    QTest::keyClick(page->minutesEdit(), Qt::Key_Tab);
    // 150 minutes are stored as kNow + 150 min and read back as 0 d 2 h 30 min.
    QCOMPARE(read<std::int64_t>(doc, spellAt(7)), kNow + 150 * kMinute);
    QCOMPARE(doc.activeSpell(member(kMember), ActiveSpell::Haste).remaining, (Duration{0, 2, 30}));

    // These fields bring Haste's expiry to one day before kNow; such an ended spell reads back as
    // default values even though skill 4 is written.
    typeInto(page->daysEdit(), "-1");
    typeInto(page->minutesEdit(), "0");
    page->skillList()->setFocus();
    page->skillList()->setCurrentIndex(4);
    page->powerEdit()->setFocus(); // leaving the Skill list
    QCOMPARE(read<std::int64_t>(doc, spellAt(7)), kNow - kDay);
    QCOMPARE(read<std::int16_t>(doc, spellAt(7) + 10), std::int16_t{4});
    QCOMPARE(doc.activeSpell(member(kMember), ActiveSpell::Haste), ActiveSpellValues{});

    // A skill the list lacks shows no selection and is stored as -1.
    QTest::mouseClick(page->spellButton(ActiveSpell::Fate), Qt::LeftButton);
    QCOMPARE(page->skillList()->currentIndex(), -1);
    page->powerEdit()->setFocus();
    QTest::keyClick(page->powerEdit(), Qt::Key_Tab);
    // Leaving the power field stores the missing skill as -1 and writes the unchanged one hour
    // left back as the same expiry.
    QCOMPARE(read<std::int16_t>(doc, spellAt(4) + 10), std::int16_t{-1});
    QCOMPARE(read<std::int64_t>(doc, spellAt(4)), kNow + kHour);

    // Showing the page again reads nothing: the fields keep the page's values.
    (void)doc.setActiveSpell(member(kMember), ActiveSpell::Fate, {{5, 0, 0}, 1, 1});
    page->load();
    // The fields still show Fate's 0 d 1 h, not the 5 days just set in the document.
    QCOMPARE(page->daysEdit()->text(), QString("0"));
    QCOMPARE(page->hoursEdit()->text(), QString("1"));
}

void ActiveSpellsPageTest::activeSpellsAddAllAndRemoveAll() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<ActiveSpellsPage>(doc);

    // Add All copies the fields, here no time left, power 5 and skill index 3, into every spell.
    QTest::mouseClick(page->spellButton(ActiveSpell::Shield), Qt::LeftButton);
    typeInto(page->powerEdit(), "5");
    page->skillList()->setCurrentIndex(3);
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    for (int e = 0; e < kActiveSpellCount; ++e) {
        // No time left stores an expiry of exactly kNow.
        QCOMPARE(read<std::int64_t>(doc, spellAt(e)), kNow);
        QCOMPARE(doc.activeSpell(member(kMember), static_cast<ActiveSpell>(e)),
                 (ActiveSpellValues{{0, 0, 0}, 5, 3}));
    }
    QCOMPARE(page->powerEdit()->text(), QString("5"));

    typeInto(page->daysEdit(), "2");
    // Remove All clears every spell whatever the fields hold, then resets the fields to 0, the
    // skill list to its first entry, and drops the selection.
    QTest::mouseClick(page->removeAllButton(), Qt::LeftButton);
    for (int e = 0; e < kActiveSpellCount; ++e)
        QCOMPARE(doc.activeSpell(member(kMember), static_cast<ActiveSpell>(e)), ActiveSpellValues{});
    for (NumberEdit *field : {page->daysEdit(), page->hoursEdit(), page->minutesEdit(), page->powerEdit()})
        QCOMPARE(field->text(), QString("0"));
    QCOMPARE(page->skillList()->currentIndex(), 0);

    // No spell is selected any more: leaving a field stores nothing.
    const auto before = blockOf(doc);
    typeInto(page->daysEdit(), "7");
    QTest::keyClick(page->daysEdit(), Qt::Key_Tab);
    QCOMPARE(blockOf(doc), before);
}

void ActiveSpellsPageTest::activeSpellsRefusedFieldKeepsTheFocusAndTheSelection() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<ActiveSpellsPage>(doc);
    QTest::mouseClick(page->spellButton(ActiveSpell::Bless), Qt::LeftButton);
    const auto before = blockOf(doc);

    MessageBox::Recorder messages;
    typeInto(page->hoursEdit(), "abc");
    // Clicking another spell while hours holds no number raises a message, keeps the focus in the
    // field and keeps Bless selected.
    QTest::mouseClick(page->spellButton(ActiveSpell::Fate), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QVERIFY(page->hoursEdit()->hasFocus());
    QCOMPARE(page->hoursEdit()->text(), QString("abc")); // Fate was not selected
    // Add All is refused the same way: a second message, no change to the block, and store()
    // reports failure.
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 2);
    QCOMPARE(blockOf(doc), before);
    QVERIFY(!page->store());

    messages.clear();
    typeInto(page->hoursEdit(), "0");
    // This large negative day count is refused on Tab with the time-span message, keeping the
    // focus and leaving the block as it was.
    typeInto(page->daysEdit(), "-1491309");
    const auto stored = blockOf(doc);
    QTest::keyClick(page->daysEdit(), Qt::Key_Tab);
    QCOMPARE(messages.texts(), QStringList{"Please enter a shorter time span."});
    QVERIFY(page->daysEdit()->hasFocus());
    QCOMPARE(blockOf(doc), stored);

    // Corrected, the field stores into Bless, the spell still selected.
    typeInto(page->daysEdit(), "1");
    QTest::keyClick(page->daysEdit(), Qt::Key_Tab);
    QCOMPARE(read<std::int64_t>(doc, spellAt(1)), kNow + kDay);
}

void ActiveSpellsPageTest::activeSpellsRunningAreMarked() {
    auto block = baseBlock();
    // Only spells whose expiry lies after kNow get a mark: Bless and Water Breathing here, not the
    // spell ended a minute ago nor the one ending at kNow.
    OpenedSave::put<std::int64_t>(block, spellAt(1), kNow + kDay + 2 * kHour + 3 * kMinute); // Bless
    OpenedSave::put<std::int64_t>(block, spellAt(2), kNow - kMinute);                        // ended
    OpenedSave::put<std::int64_t>(block, spellAt(4), kNow);                                  // ends now
    OpenedSave::put<std::int64_t>(block, spellAt(23), kNow + 45 * kMinute); // Water Breathing
    OpenedSave save(block);
    auto page = shownPage<ActiveSpellsPage>(save.document);
    QList<const QPushButton *> buttons;
    for (int e = 0; e < kActiveSpellCount; ++e)
        buttons.append(page->spellButton(static_cast<ActiveSpell>(e)));
    const auto marks = [&] { return shownTimesLeft(buttons); };
    const auto all = [](const QString &mark) { return QStringList(kActiveSpellCount, mark); };
    auto expected = all("");
    expected[1] = "1 d 2 h 3 min left";
    expected[23] = "45 min left";
    QCOMPARE(marks(), expected);
    // The mark is kept apart from the caption, which stays the bare spell name.
    QCOMPARE(page->spellButton(ActiveSpell::Bless)->text(), QString("Bless"));

    QTest::mouseClick(page->spellButton(ActiveSpell::Haste), Qt::LeftButton);
    // Storing 90 minutes on Haste marks it 1 h 30 min left at once.
    typeInto(page->minutesEdit(), "90");
    QTest::keyClick(page->minutesEdit(), Qt::Key_Tab);
    expected[7] = "1 h 30 min left";
    QCOMPARE(marks(), expected);

    // Add All copies Haste's 1 h 30 min to every spell, so all are marked; Remove All then clears
    // every mark.
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    QCOMPARE(marks(), all("1 h 30 min left"));
    QTest::mouseClick(page->removeAllButton(), Qt::LeftButton);
    QCOMPARE(marks(), all(""));
}

QTEST_MAIN(ActiveSpellsPageTest)
#include "ActiveSpellsPageTest.moc"
