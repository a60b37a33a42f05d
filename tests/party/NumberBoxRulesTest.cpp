#include "ActiveSpellsPage.h"
#include "CharacterPage.h"
#include "CharacterSheet.h"
#include "FieldReader.h"
#include "InventoryPage.h"
#include "ItemCatalogue.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "PageFixture.h"
#include "PartyDataDialog.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QTest>

using namespace PageFixture;

namespace {

// Every number box of a dialog against the rules its stores read it by: the store names the rule
// (FieldRules), the box tells its accepted range; the two must be one. A box whose range was set by a
// literal, or a store that reads it by another rule, fails here.
class RuleWatch {
public:
    RuleWatch() {
        FieldReader::setReadWatcher(
            [this](const NumberEdit *edit, const IntegerRange &accepted) { m_reads[edit].append(accepted); });
    }
    ~RuleWatch() { FieldReader::setReadWatcher({}); }
    Q_DISABLE_COPY_MOVE(RuleWatch)

    // One line per box that no store read, or whose accepted range differs from a rule it was read by.
    QStringList mismatches(const QWidget *root) const {
        QStringList found;
        const QList<NumberEdit *> boxes = root->findChildren<NumberEdit *>();
        for (const NumberEdit *box : boxes) {
            const QString name = box->accessibleName();
            if (!m_reads.contains(box)) {
                found.append(QStringLiteral("%1: never read").arg(name));
                continue;
            }
            for (const IntegerRange &rule : m_reads.value(box))
                if (box->minimum() != rule.min || box->maximum() != rule.max)
                    found.append(QStringLiteral("%1: accepts %2 to %3, read by %4 to %5")
                                     .arg(name)
                                     .arg(box->minimum())
                                     .arg(box->maximum())
                                     .arg(rule.min)
                                     .arg(rule.max));
            // A screen reader is told the same range.
            QAccessibleInterface *spoken =
                QAccessible::queryAccessibleInterface(const_cast<NumberEdit *>(box));
            QAccessibleValueInterface *value = spoken ? spoken->valueInterface() : nullptr;
            if (!value || value->minimumValue().toInt() != box->minimum() ||
                value->maximumValue().toInt() != box->maximum())
                found.append(QStringLiteral("%1: a screen reader is told another range").arg(name));
        }
        if (boxes.isEmpty())
            found.append(QStringLiteral("no number boxes"));
        return found;
    }

private:
    QHash<const NumberEdit *, QList<IntegerRange>> m_reads;
};

QPushButton *button(const QWidget *root, const QString &text) {
    for (QPushButton *candidate : root->findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    qFatal("no button %s", qPrintable(text));
}

// The position in the item list of the first kind that is (or is not) a potion.
int firstKind(const QComboBox *items, bool potion) {
    for (int i = 0; i < items->count(); ++i)
        if (ItemCatalogue::isPotion(items->itemData(i).toInt()) == potion)
            return i;
    qFatal("no such kind in the list");
}

} // namespace

class NumberBoxRulesTest : public QObject {
    Q_OBJECT

private slots:
    void partyDialogBoxesAcceptWhatTheirRulesDo();
    void everyPageOfTheSheetAcceptsWhatItsRulesDo();
};

void NumberBoxRulesTest::partyDialogBoxesAcceptWhatTheirRulesDo() {
    OpenedSave save(baseBlock());
    auto document = std::make_unique<SaveDocument>(FileSystem::native(), BackupStore(save.dir / "backups"));
    QCOMPARE(document->open(save.path), OpenResult::Opened);
    PartyDataDialog dialog(std::move(document));
    const MessageBox::Recorder messages;
    const RuleWatch watch;
    // A store reads the date and the fields shared by the buffs; Add All reads the buff's duration too.
    QVERIFY(dialog.storeFields());
    button(&dialog, "Add All")->click();
    QCOMPARE(messages.texts(), QStringList{});
    const QStringList mismatches = watch.mismatches(&dialog);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));
}

void NumberBoxRulesTest::everyPageOfTheSheetAcceptsWhatItsRulesDo() {
    OpenedSave save(baseBlock());
    CharacterSheet sheet(save.document, member(kMember), "save003.qel");
    const MessageBox::Recorder messages;
    const RuleWatch watch;
    for (int tab = 0; tab < sheet.pageCount(); ++tab) {
        CharacterPage *page = sheet.page(tab);
        page->load();
        QVERIFY2(page->store(), qPrintable(page->title()));
        // Add All reads a timed spell's duration, which a store reads only once it changed.
        if (qobject_cast<ActiveSpellsPage *>(page))
            button(page, "Add All")->click();
        // The page reads the power of a potion and the modifier of any other kind.
        if (auto *inventory = qobject_cast<InventoryPage *>(page))
            for (const bool potion : {true, false}) {
                inventory->itemList()->setCurrentIndex(firstKind(inventory->itemList(), potion));
                QVERIFY(page->store());
            }
    }
    QCOMPARE(messages.texts(), QStringList{});
    const QStringList mismatches = watch.mismatches(&sheet);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));
}

QTEST_MAIN(NumberBoxRulesTest)
#include "NumberBoxRulesTest.moc"
