/*
 * Qt tests checking that dialogs, message boxes, file-error reasons and document problems come out
 * in the locale's language, while the game's own names and numbers stay untranslated. Each test
 * constructs a Translations object for its locale before creating any widget, and most use
 * TempSettings so that no remembered folders leak in. Saves are built with SaveFixture inside
 * TempDir folders. Party opens one of them in a shown PartyDataDialog. The helpers shownWords,
 * missing and cutOff then check that the expected texts appear and that no button or label is
 * drawn narrower than its text needs.
 */
#include "BackupsDialog.h"
#include "BlockAddress.h"
#include "CharacterSheet.h"
#include "ControlFinder.h"
#include "DocumentApplier.h"
#include "FileBytes.h"
#include "FileErrorText.h"
#include "FilePicker.h"
#include "FolderHistory.h"
#include "MemoryFile.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "OpenedSave.h"
#include "PartyDataDialog.h"
#include "SaveFixture.h"
#include "SaveSelectDialog.h"
#include "SentenceText.h"
#include "TempDir.h"
#include "TempSettings.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace fs = std::filesystem;

namespace {

using BlockAddress::kBank;
using BlockAddress::kGold;

// Every word a window shows: its title, captions of buttons, labels and group boxes, tabs, list
// headers and the entries of drop-downs.
QStringList shownWords(const QWidget *window) {
    // Texts are collected exactly as stored, mnemonic ampersands included. That is why the
    // expected lists contain "&Ja" and "Datum && Uhrzeit".
    QStringList words{window->windowTitle()};
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        words << button->text();
    for (const QLabel *label : window->findChildren<QLabel *>())
        words << label->text();
    for (const QGroupBox *group : window->findChildren<QGroupBox *>())
        words << group->title();
    for (const QTabBar *tabs : window->findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            words << tabs->tabText(i);
    // Only column headers are collected, not the list's rows.
    for (const QTreeWidget *list : window->findChildren<QTreeWidget *>())
        for (int i = 0; i < list->columnCount(); ++i)
            words << list->headerItem()->text(i);
    for (const QComboBox *box : window->findChildren<QComboBox *>())
        for (int i = 0; i < box->count(); ++i)
            words << box->itemText(i);
    return words;
}

// Buttons and labels of a shown window narrower than their text: a word cut off.
QStringList cutOff(const QWidget *window) {
    QStringList result;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        // Wrapping labels are skipped because they can shrink by breaking lines. Only buttons and
        // single-line labels truly lose text when narrower than their minimum size hint.
        const bool text = qobject_cast<const QAbstractButton *>(widget) || (label && !label->wordWrap());
        // Hidden widgets are ignored, so a window must be shown and laid out before this check
        // means anything.
        if (text && widget->isVisible() && widget->width() < widget->minimumSizeHint().width())
            result << spokenName(widget) + QStringLiteral(" (%1 < %2)")
                                               .arg(widget->width())
                                               .arg(widget->minimumSizeHint().width());
    }
    return result;
}

// The words expected but not shown.
QStringList missing(const QWidget *window, const QStringList &expected) {
    const QStringList shown = shownWords(window);
    QStringList result;
    // A word must match a shown text exactly. A substring of a longer caption does not count.
    for (const QString &word : expected)
        if (!shown.contains(word))
            result << word;
    return result;
}

// Reads sizeof(T) bytes at offset with the lowest byte first and casts the result to T. The tests
// use it for 32-bit fields.
template <typename T> T get(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return static_cast<T>(value);
}

// Noon of a day of year 1172, in ticks.
constexpr std::int64_t kNoon = std::int64_t{4 * 483840 + 12 * 60} * 256;

// A party block of noise with known money and a date of year 1172 at noon.
std::vector<std::uint8_t> partyBlock() {
    // Seed 11 fills the block with noise, and the known fields are then written over it. Every
    // party buff start is set to zero, so no buff is running.
    std::vector<std::uint8_t> block = SaveFixture::pattern(SaveDocument::kBlockSize, 11);
    OpenedSave::put<std::int64_t>(block, BlockAddress::kGameTime, kNoon);
    OpenedSave::put<std::int32_t>(block, BlockAddress::kFood, 500);
    OpenedSave::put<std::int32_t>(block, kGold, 1234);
    OpenedSave::put<std::int32_t>(block, kBank, 99);
    for (int e = 0; e < kPartyBuffCount; ++e)
        OpenedSave::put<std::int64_t>(block, BlockAddress::partyBuff(e), 0);
    return block;
}

// A save in a game folder of its own, and the party data dialog for it.
struct Party {
    Party() {
        // The block from partyBlock() is lengthened by 64 bytes of 0xEE, so the party data runs
        // past the block's own size.
        block.resize(SaveDocument::kBlockSize + 64, 0xEE);
        fs::create_directories(saves);
        fixture.setPartyData(block).setSaveName("Castle gate");
        fixture.writeTo(path);
        auto document = std::make_unique<SaveDocument>(FileSystem::native(), BackupStore(game / "backups"));
        // qFatal aborts the whole test binary, because nothing after this point could run without
        // an opened save.
        if (document->open(path) != OpenResult::Opened)
            qFatal("fixture did not open");
        // The dialog takes ownership of the document.
        dialog = std::make_unique<PartyDataDialog>(std::move(document));
        dialog->show();
        dialog->activateWindow();
        // Waiting for activation lets the key clicks in the tests reach the focused widget inside
        // this dialog.
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qFatal("dialog not active");
    }

    std::vector<std::uint8_t> fileBlock() const {
        // Reads the file fresh from disk, so this shows what was actually written, not what the
        // dialog holds. It slices kBlockSize bytes at the offset the fixture's directory states.
        const std::vector<std::uint8_t> bytes = readFile(path);
        const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(fixture.partyOffset());
        return {start, start + SaveDocument::kBlockSize};
    }

    // Members are initialised in declaration order. game must come before saves and path, which
    // are built from it, and block must come before the constructor body copies it into fixture.
    TempDir game;
    fs::path saves = game / "Saves";
    fs::path path = saves / "save003.qel";
    std::vector<std::uint8_t> block = partyBlock();
    SaveFixture fixture;
    std::unique_ptr<PartyDataDialog> dialog;
};

} // namespace

class TranslatedDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // numbersUnderAGermanLocale changes the default locale. Resetting it to C around every test
    // function keeps that change from leaking into other tests.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void dialogsSpeakTheLanguage_data();
    void dialogsSpeakTheLanguage();
    void systemLanguage();
    void pathEntriesSayWhereTheyWereFound_data();
    void pathEntriesSayWhereTheyWereFound();
    void numbersUnderAGermanLocale();
    void fileErrorsSpeakTheLanguage_data();
    void fileErrorsSpeakTheLanguage();
    void documentProblemsSpeakTheLanguage();
    void fileReasonsSpeakTheLanguage_data();
    void fileReasonsSpeakTheLanguage();
    void backupsCompareInTheLanguage();
    void keptBackupsSpeakTheLanguage_data();
    void keptBackupsSpeakTheLanguage();
};

void TranslatedDialogsTest::dialogsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("saveList");
    QTest::addColumn<QStringList>("party");
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<QStringList>("yesNo");
    // Each row gives the locale, the language code Translations should pick, and the words
    // expected in the save list, the party dialog, the character sheet and a yes/no question.
    QTest::newRow("German") << "de_DE"
                            << "de"
                            << QStringList{"Spielstand auswählen:", "Durchsuchen...", "Öffnen", "Abbrechen"}
                            << QStringList{"Nahrung:", "Datum && Uhrzeit", "Charakter e&xportieren...",
                                           "Abbrechen"}
                            << QStringList{"Werte", "Zustand", "Fertigkeiten", "Inventar", "Anwenden", "Ja"}
                            << QStringList{"&Ja", "&Nein"};
    QTest::newRow("Austrian German") << "de_AT"
                                     << "de" << QStringList{"Öffnen"} << QStringList{"Nahrung:"}
                                     << QStringList{"Werte"} << QStringList{"&Ja", "&Nein"};
    QTest::newRow("French")
        << "fr_FR"
        << "fr" << QStringList{"Choisir une sauvegarde\u00a0:", "Parcourir...", "Ouvrir", "Annuler"}
        << QStringList{"Nourriture\u00a0:", "Date && heure", "E&xporter le personnage...", "Annuler"}
        << QStringList{"Caractéristiques", "État", "Compétences", "Inventaire", "Appliquer", "Oui"}
        << QStringList{"&Oui", "&Non"};
    QTest::newRow("Spanish") << "es_ES"
                             << "es"
                             << QStringList{"Seleccionar partida:", "Examinar...", "Abrir", "Cancelar"}
                             << QStringList{"Comida:", "Fecha && hora", "E&xportar personaje...", "Aceptar"}
                             << QStringList{"Atributos",  "Estado",  "Habilidades",
                                            "Inventario", "Aplicar", "Sí"}
                             << QStringList{"&Sí", "&No"};
    // An empty language code means no translation is loaded. The test then expects
    // hasQtTranslation() to be false.
    QTest::newRow("English") << "en_GB"
                             << "" << QStringList{"Select Savegame:", "Browse...", "Open", "Cancel"}
                             << QStringList{"Food:", "Date && Time", "E&xport Character...", "Cancel"}
                             << QStringList{"Stats", "Condition", "Skills", "Inventory", "Apply", "Yes"}
                             << QStringList{"&Yes", "&No"};
    // A language rosmer does not speak is English throughout, Qt's words included.
    QTest::newRow("Italian") << "it_IT"
                             << "" << QStringList{"Open", "Cancel"} << QStringList{"Food:", "Cancel"}
                             << QStringList{"Stats", "Apply"} << QStringList{"&Yes", "&No"};
}

// The save list, the party dialog, the sheet and a question in each language; the game's own names
// (months, spells, masteries) as the game shows them in every one.
void TranslatedDialogsTest::dialogsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, saveList);
    QFETCH(QStringList, party);
    QFETCH(QStringList, sheet);
    QFETCH(QStringList, yesNo);
    const Translations translations{QLocale(locale)};
    QCOMPARE(translations.language(), language);
    // Qt's own translation is expected to be present exactly when a language was chosen.
    QCOMPARE(translations.hasQtTranslation(), !language.isEmpty());

    TempSettings settings;
    Party opened;
    {
        SaveSelectDialog list(QString::fromStdString(opened.game.path().string()));
        // missing() is checked before show(), because collecting texts does not need the window to
        // be visible. cutOff() does, so it runs only after the window is exposed.
        QCOMPARE(missing(&list, saveList), QStringList());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(cutOff(&list), QStringList());
    }
    QVERIFY2(missing(opened.dialog.get(), party).isEmpty(),
             qPrintable(missing(opened.dialog.get(), party).join(" | ")));
    QCOMPARE(cutOff(opened.dialog.get()), QStringList());
    // Month abbreviations, AM/PM, the spell and the mastery are expected in English in every row,
    // because the game's own names are left untranslated.
    QCOMPARE(missing(opened.dialog.get(), (QStringList{"Jan", "Dec", "AM", "PM", "Haste", "Expert"})),
             QStringList());

    CharacterSheet characterSheet(opened.dialog->document(), member(1), QStringLiteral("save003.qel"));
    characterSheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&characterSheet));
    QCOMPARE(missing(&characterSheet, sheet), QStringList());
    auto *pages = characterSheet.findChild<QTabBar *>();
    for (int page = 0; page < pages->count(); ++page) {
        // Only the current page's widgets are visible. Each tab is therefore selected and its
        // layout run by processEvents before cutOff checks it.
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        QVERIFY2(cutOff(&characterSheet).isEmpty(), qPrintable(pages->tabText(page) + QStringLiteral(": ") +
                                                               cutOff(&characterSheet).join(", ")));
    }
    QCOMPARE(missing(&characterSheet, (QStringList{"Novice", "Grand"})), QStringList());
    characterSheet.reject();

    // A real box, not the recorder: Qt's own words for its buttons.
    QStringList buttons;
    // A zero-delay timer fires once the question's modal event loop is running. It records the
    // real box's button captions and answers No.
    QTimer::singleShot(0, [&buttons] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        box->button(QMessageBox::No)->click();
    });
    // Answering No makes question() return false, which confirms that the timer found the box and
    // clicked it.
    QVERIFY(!MessageBox::question(opened.dialog.get(), QStringLiteral("Write anyway?")));
    // Both lists are sorted, so only the set of captions is compared, not the order the box put
    // its buttons in.
    buttons.sort();
    QStringList expected = yesNo;
    expected.sort();
    QCOMPARE(buttons, expected);
}

// The language of the environment the test runs in (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), which
// CTest sets for each run of this function: ROSMER_EXPECTED_LANGUAGE names the one it should find.
void TranslatedDialogsTest::systemLanguage() {
    // Without the variable the expected language is unknown, so the test skips instead of
    // guessing.
    if (!qEnvironmentVariableIsSet("ROSMER_EXPECTED_LANGUAGE"))
        QSKIP("run by CTest with a language set");
    const QString expected = qEnvironmentVariable("ROSMER_EXPECTED_LANGUAGE");
    // A default-constructed Translations takes its language from the process environment, not from
    // a given locale.
    const Translations translations;
    QCOMPARE(translations.language(), expected);
    const QHash<QString, QString> open = {{QString(), QStringLiteral("Open")},
                                          {QStringLiteral("de"), QStringLiteral("Öffnen")},
                                          {QStringLiteral("fr"), QStringLiteral("Ouvrir")},
                                          {QStringLiteral("es"), QStringLiteral("Abrir")}};
    TempSettings settings;
    TempDir game;
    const SaveSelectDialog list(QString::fromStdString(game.path().string()));
    // The list is never shown, because only its texts are checked here and no layout is needed.
    QCOMPARE(missing(&list, {open.value(expected)}), QStringList());
}

void TranslatedDialogsTest::pathEntriesSayWhereTheyWereFound_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("foundIn");
    // The folder "~/%2 and %1" keeps its placeholders literally in every row. Arguments put into a
    // sentence must therefore never be substituted again.
    QTest::newRow("German") << "de_DE"
                            << QStringList{"Steam (Proton, App 987650)", "Wine-Präfix ~/%2 and %1",
                                           "Windows-Registrierung", "Zuletzt verwendet"};
    QTest::newRow("French") << "fr_FR"
                            << QStringList{"Steam (Proton, appli 987650)", "Préfixe Wine ~/%2 and %1",
                                           "Registre Windows", "Mémorisé"};
    QTest::newRow("Spanish") << "es_ES"
                             << QStringList{"Steam (Proton, aplicación 987650)",
                                            "Prefijo de Wine ~/%2 and %1", "Registro de Windows",
                                            "Recordada"};
    QTest::newRow("English") << "en_GB"
                             << QStringList{"Steam (Proton, app 987650)", "Wine prefix ~/%2 and %1",
                                            "Windows registry", "Remembered"};
}

// Where each installation was found, in the language, with the launcher's name, the app and the
// folder as they are, placeholders in a folder's name included.
void TranslatedDialogsTest::pathEntriesSayWhereTheyWereFound() {
    QFETCH(QString, locale);
    QFETCH(QStringList, foundIn);
    const Translations translations{QLocale(locale)};
    TempSettings settings;
    TempDir root;
    const std::vector<Installation> installations{
        {(root / "steam").string(),
         ROSMER_SENTENCE("FoundIn", "%1 (Proton, app %2)").arg("Steam").arg("987650")},
        {(root / "wine").string(), ROSMER_SENTENCE("FoundIn", "Wine prefix %1").arg("~/%2 and %1")},
        {(root / "windows").string(), ROSMER_SENTENCE("FoundIn", "Windows registry")}};
    // The folders are created because the rows check that existing installations and the
    // remembered folder are listed.
    for (const char *folder : {"steam", "wine", "windows", "used"})
        fs::create_directories(root / folder);
    // The remembered folder is expected as the fourth and last entry, after the three given
    // installations.
    FolderHistory::remember(QString::fromStdString((root / "used").string()));
    const SaveSelectDialog list(installations);
    const auto *path = list.findChild<QComboBox *>(QStringLiteral("path"));
    QVERIFY(path);
    QCOMPARE(path->count(), foundIn.size());
    for (int entry = 0; entry < path->count(); ++entry) {
        const QString shown = path->itemData(entry, Qt::DisplayRole).toString();
        // Each entry is the found-in text, then a space, an em dash and a space, then presumably
        // the folder. Only the start is compared.
        QVERIFY2(shown.startsWith(foundIn[entry] + QStringLiteral(" \u2014 ")), qPrintable(shown));
    }
}

// Numbers are typed and shown without a locale's separators: under German "1234" is 1234, never
// "1.234", and "1.234" is no number at all.
void TranslatedDialogsTest::numbersUnderAGermanLocale() {
    // A German default locale would format 1234 as "1.234" if any control used locale formatting.
    // The control's text staying "1234" proves none does.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Translations translations{QLocale(QLocale::German, QLocale::Germany)};
    TempSettings settings;
    Party opened;
    auto *gold = control<NumberEdit>(opened.dialog.get(), QStringLiteral("Gold:"));
    auto *bank = control<NumberEdit>(opened.dialog.get(), QStringLiteral("Bank:"));
    QCOMPARE(gold->text(), QStringLiteral("1234"));
    QTest::mouseClick(control<QPushButton>(opened.dialog.get(), QStringLiteral("Haste")), Qt::LeftButton);

    gold->setFocus();
    // Ctrl+A selects the whole text, so the typed digits replace 1234 instead of being added to
    // it.
    QTest::keyClick(gold, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(gold, QStringLiteral("16000"));
    QCOMPARE(gold->text(), QStringLiteral("16000"));

    // Pasted, "1.234" is refused whole rather than read as a thousand and more.
    QApplication::clipboard()->setText(QStringLiteral("1.234"));
    bank->setFocus();
    QTest::keyClick(bank, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(bank, Qt::Key_V, Qt::ControlModifier);
    // The bank keeps its previous 99, so the pasted text changed nothing.
    QCOMPARE(bank->text(), QStringLiteral("99"));

    // A free-text field holding it is refused, in German, and stores nothing.
    auto *days = control<NumberEdit>(opened.dialog.get(), QStringLiteral("Tage:"));
    days->setFocus();
    QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(days, QStringLiteral("1.234"));
    // The recorder captures message texts instead of opening real boxes, so Return does not block
    // the test.
    MessageBox::Recorder recorder;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Bitte geben Sie eine positive ganze Zahl ein.")});
    // The file's block still equals the original first kBlockSize bytes, so the refused entry
    // stopped the whole write, including the gold typed earlier.
    QCOMPARE(opened.fileBlock(), std::vector<std::uint8_t>(opened.block.begin(),
                                                           opened.block.begin() + SaveDocument::kBlockSize));

    // "0" is accepted, so Return now closes the dialog and writes the file. Gold is the typed
    // 16000, and bank is still 99.
    days->setText(QStringLiteral("0"));
    recorder.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(recorder.texts(), QStringList());
    QVERIFY(!opened.dialog->isVisible());
    const std::vector<std::uint8_t> written = opened.fileBlock();
    QCOMPARE(get<std::int32_t>(written, kGold), 16000);
    QCOMPARE(get<std::int32_t>(written, kBank), 99);
}

void TranslatedDialogsTest::fileErrorsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("backupFailed");
    QTest::addColumn<QString>("changed");
    QTest::newRow("German")
        << "de_DE"
        << "Die Sicherungskopie konnte nicht in "
        << "Der Spielstand wurde nach dem Öffnen von einem anderen Programm geändert. Ihre "
           "Änderungen wurden nicht geschrieben; öffnen Sie den Spielstand erneut, um ihn zu "
           "bearbeiten.";
    QTest::newRow("French")
        << "fr_FR"
        << "La copie de secours n'a pas pu être écrite dans "
        << "La sauvegarde a été modifiée par un autre programme après son ouverture. Vos "
           "modifications n'ont pas été écrites\u00a0; ouvrez à nouveau la sauvegarde pour la "
           "modifier.";
    QTest::newRow("Spanish") << "es_ES"
                             << "No se pudo escribir la copia de seguridad en "
                             << "Otro programa cambió la partida después de abrirla. Sus cambios no se "
                                "escribieron; vuelva a abrir la partida para editarla.";
    QTest::newRow("English")
        << "en_GB"
        << "The backup could not be written to "
        << "The save file was changed by another program after it was opened. Your changes "
           "were not written; open the save again to edit it.";
}

// The file layer's messages, made where no language is known, reach the player in theirs, with the
// folder they name as it is.
void TranslatedDialogsTest::fileErrorsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, backupFailed);
    QFETCH(QString, changed);
    const Translations translations{QLocale(locale)};
    TempSettings settings;
    Party opened;
    // A file where the backup folder should be: no copy can be taken, and the player is asked.
    writeFile(opened.game / "backups", {1});
    NumberEdit *gold = nullptr; // named in each language differently; it holds the party's 1234
    for (NumberEdit *edit : opened.dialog->findChildren<NumberEdit *>())
        if (edit->text() == QStringLiteral("1234"))
            gold = edit;
    QVERIFY(gold);
    gold->setText(QStringLiteral("5"));
    gold->setFocus();
    MessageBox::Recorder recorder;
    // The queued answer declines, so nothing is written and the dialog stays open.
    recorder.queueAnswer(false);
    QTest::keyClick(gold, Qt::Key_Return);
    QCOMPARE(recorder.texts().size(), 1);
    const QString asked = recorder.texts().constFirst();
    // The question must start with the translated text and then the backup folder's path exactly
    // as written.
    QVERIFY2(asked.startsWith(backupFailed + QString::fromStdString((opened.game / "backups").string())),
             qPrintable(asked));
    QVERIFY(opened.dialog->isVisible());

    // Another program writes the save meanwhile: nothing is written, and the player is told why.
    std::vector<std::uint8_t> bytes = readFile(opened.path);
    // Flipping one byte of the party data on disk makes the file differ from the one the dialog
    // opened.
    bytes[opened.fixture.partyOffset()] ^= 0xFF;
    writeFile(opened.path, bytes);
    recorder.clear();
    QTest::keyClick(gold, Qt::Key_Return);
    // The only message expected is the change notice, not a backup question. The file keeps the
    // other program's bytes.
    QCOMPARE(recorder.texts(), QStringList{changed});
    QCOMPARE(readFile(opened.path), bytes);
}

// What a document asks that cannot be stored, as the character import shows it: where, and why in the
// player's language, with the value and the key as the document has them.
void TranslatedDialogsTest::documentProblemsSpeakTheLanguage() {
    const Translations translations{QLocale(QStringLiteral("de_DE"))};
    Party opened;
    // A separate document is opened on the same save, so applyDocument works without touching the
    // dialog.
    SaveDocument document(FileSystem::native(), BackupStore(opened.game / "backups"));
    QCOMPARE(document.open(opened.path), OpenResult::Opened);
    // The input holds three problems. gold is a string, the 16-character name exceeds 15, and
    // 70000 is more than any 16-bit field holds. "member": 2 names the party slot, but the
    // reported path uses the array position, /members/0.
    const QJsonObject input =
        QJsonDocument::fromJson(R"({"party": {"gold": "plenty"}, "members": [{"member": 2, "might": 70000,
                                    "name": "Abcdefghijklmnop"}]})")
            .object();
    QStringList shown;
    for (const Sentence &problem : applyDocument(input, document))
        shown << shownText(problem);
    QCOMPARE(shown,
             (QStringList{QStringLiteral("/party/gold: eine ganze Zahl wird erwartet, nicht ein Text"),
                          QStringLiteral("/members/0/name: \"Abcdefghijklmnop\" ist länger als 15 Zeichen"),
                          QStringLiteral("/members/0/might: 70000 passt nicht in ein 16-Bit-Feld")}));
}

// There is no English row, because the loop below requires every reason's shown text to differ
// from its untranslated text.
void TranslatedDialogsTest::fileReasonsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("notJson");
    QTest::addColumn<QString>("exportRefused"); // %1: the save
    QTest::newRow("German")
        << "de_DE"
        << "Datei oder Ordner nicht vorhanden"
        << "Standardeingabe: kein JSON-Dokument (nicht abgeschlossene Liste bei Byte 13)"
        << "%1 ist ein Spielstand und wurde nicht geschrieben: Eine Charakterdatei ersetzt "
           "nie einen Spielstand. Wählen Sie eine andere Datei.";
    QTest::newRow("French")
        << "fr_FR"
        << "fichier ou dossier introuvable"
        << "entrée standard\u00a0: ce n'est pas un document JSON (liste non terminée à "
           "l'octet 13)"
        << "%1 est une sauvegarde et n'a pas été écrit\u00a0: un fichier de personnage ne "
           "remplace jamais une sauvegarde. Choisissez un autre fichier.";
    QTest::newRow("Spanish") << "es_ES"
                             << "no existe el archivo o la carpeta"
                             << "entrada estándar: no es un documento JSON (lista sin terminar en el byte 13)"
                             << "%1 es una partida guardada y no se escribió: un archivo de personaje nunca "
                                "ocupa el lugar de una partida. Elija otro archivo.";
}

// The reasons a file or a document is refused, the system's and the JSON reader's included, in the
// player's language on every platform; and so is an export refused because the file is a save.
void TranslatedDialogsTest::fileReasonsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, missing);
    QFETCH(QString, notJson);
    QFETCH(QString, exportRefused);
    const Translations translations{QLocale(locale)};
    // A generic ENOENT becomes the translated not-found reason, not the system's own message.
    QCOMPARE(shownText(fileErrorReason({ENOENT, std::generic_category()})), missing);
    try {
        // The input `{"members": [` is 13 bytes long, so the unterminated list is reported at byte
        // 13, the end of the input.
        parseDocument(R"({"members": [)", kStandardInput);
        QFAIL("parsed");
    } catch (const FileError &error) {
        QCOMPARE(shownText(error.message()), notJson);
    }

    // Every reason with words of its own is told in the language.
    std::vector<Sentence> reasons = {
        FileErrorReason::kNotFound,      FileErrorReason::kAccessDenied,  FileErrorReason::kDiskFull,
        FileErrorReason::kReadOnly,      FileErrorReason::kFolderNotFile, FileErrorReason::kLinkLoop,
        FileErrorReason::kTooLarge,      FileErrorReason::kNotRegular,    kStandardInput,
        documentTooLarge(kStandardInput)};
    // Every parse error code from UnterminatedObject to GarbageAtEnd, in enum order, is turned
    // into a reason and added to the check.
    for (int error = QJsonParseError::UnterminatedObject; error <= QJsonParseError::GarbageAtEnd; ++error) {
        QJsonParseError parsing{};
        parsing.error = static_cast<QJsonParseError::ParseError>(error);
        reasons.push_back(jsonParseReason(parsing));
    }
    for (const Sentence &reason : reasons)
        QVERIFY2(shownText(reason) != QString::fromStdString(reason.text()), reason.text().c_str());

    TempSettings settings;
    Party opened;
    FilePicker::Recorder picker;
    // The file picker answers with the save itself as the export target, which the dialog must
    // refuse.
    picker.queueAnswer(QString::fromStdString(opened.path.string()));
    MessageBox::Recorder recorder;
    auto *members = opened.dialog->findChild<QTreeWidget *>();
    QVERIFY(members);
    members->setCurrentItem(members->topLevelItem(0));
    // The export button is found by its accessible name, translated in the dialog's context, so
    // the same lookup works in every row.
    const QString exportName = QCoreApplication::translate("PartyDataDialog", "Export Character");
    QPushButton *exporting = nullptr;
    for (QPushButton *button : opened.dialog->findChildren<QPushButton *>())
        if (button->accessibleName() == exportName)
            exporting = button;
    QVERIFY(exporting);
    QTest::mouseClick(exporting, Qt::LeftButton);
    // The refusal names the save's path in place of %1.
    QCOMPARE(recorder.texts(), QStringList{exportRefused.arg(QString::fromStdString(opened.path.string()))});
}

// A backup's comparison in the dialogs' language, whole lines and the summary; the game's names and
// the numbers as they are in every language.
void TranslatedDialogsTest::backupsCompareInTheLanguage() {
    const Translations translations{QLocale(QLocale::German, QLocale::Germany)};
    TempSettings settings;
    TempDir dir;
    const fs::path save = dir / "Saves" / "save003.qel";
    fs::create_directories(save.parent_path());
    std::vector<std::uint8_t> block = partyBlock();
    const std::size_t haste = BlockAddress::partyBuff(static_cast<int>(PartyBuff::Haste));
    // With these 8 bytes zero the buff has no power, skill or caster. Only its end time, set
    // below, distinguishes the backup.
    OpenedSave::put<std::int64_t>(block, haste + 8, 0); // no power, skill or caster
    SaveFixture().setPartyData(block).writeTo(save);

    // From here on the block describes only the backup: food drops from 500 to 20, and Haste ends
    // 2 * 60 + 5 = 125 minutes after noon.
    OpenedSave::put<std::int32_t>(block, BlockAddress::kFood, 20);
    OpenedSave::put<std::int64_t>(block, haste, kNoon + std::int64_t{2 * 60 + 5} * 256);
    BackupStore store(dir / "backups");
    MemoryFile copy(SaveFixture().setPartyData(block).bytes());
    store.backUp(copy, save, std::chrono::system_clock::from_time_t(1'600'000'000));

    const BackupsDialog dialog(save, store, FileSystem::native());
    // The arrows go from the save on disk to the backup: food 500 → 20, and Haste from none to 2 h
    // 5 min left. The numbers and the spell name stay as they are.
    QCOMPARE(dialog.findChild<QPlainTextEdit *>("comparison")->toPlainText(),
             QStringLiteral("Gruppe: Nahrung 500 → 20\nGruppenzauber Haste: keiner → noch 2 Std. 5 Min."));
    // Column 1 summarises the backup by joining the changed items with the translated "and".
    QCOMPARE(dialog.findChild<QTreeWidget *>("backups")->topLevelItem(0)->text(1),
             QStringLiteral("Nahrung und Gruppenzauber Haste"));
}

void TranslatedDialogsTest::keptBackupsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("keptAs"); // the column, then a first copy taken today
    QTest::addColumn<QString>("noHome");
    QTest::newRow("German") << "de_DE" << QStringList{"Aufbewahrt als", "erste Kopie, Tagesbeginn"}
                            << "Die Sicherungskopie konnte nicht geschrieben werden: es wurde kein "
                               "persönlicher Ordner gefunden, in dem sie aufbewahrt werden kann";
    QTest::newRow("French") << "fr_FR" << QStringList{"Conservée comme", "première copie, début de journée"}
                            << "La copie de secours n'a pas pu être écrite\u00a0: aucun dossier personnel "
                               "n'a été trouvé pour la conserver";
    QTest::newRow("Spanish") << "es_ES" << QStringList{"Conservada como", "primera copia, inicio del día"}
                             << "No se pudo escribir la copia de seguridad: no se encontró ninguna carpeta "
                                "personal donde guardarla";
    QTest::newRow("English") << "en_GB" << QStringList{"Kept as", "first copy, start of day"}
                             << "The backup could not be written: no home folder was found to keep it in";
}

// What keeps a backup, and why none can be taken without a home folder, in the language.
void TranslatedDialogsTest::keptBackupsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, keptAs);
    QFETCH(QString, noHome);
    const Translations translations{QLocale(locale)};
    TempSettings settings;
    TempDir dir;
    const fs::path save = dir / "Saves" / "save003.qel";
    fs::create_directories(save.parent_path());
    SaveFixture().writeTo(save);
    BackupStore store(dir / "backups");
    MemoryFile copy(SaveFixture().bytes());
    // No time is given here, which the data rows treat as the first copy taken today.
    store.backUp(copy, save);
    const BackupsDialog dialog(save, store, FileSystem::native());
    const auto *list = dialog.findChild<QTreeWidget *>("backups");
    // The compared values are column 2's header and the first backup's entry in column 2.
    QCOMPARE((QStringList{list->headerItem()->text(2), list->topLevelItem(0)->text(2)}), keptAs);

    try {
        // A store built from an empty path has no folder to keep copies in. backUp must throw a
        // FileError whose message is translated.
        BackupStore(fs::path()).backUp(copy, save);
        QFAIL("a copy was taken without a home folder");
    } catch (const FileError &error) {
        QCOMPARE(shownText(error.message()), noHome);
    }
}

// QTEST_MAIN creates the application object and runs every private slot, calling init before each
// test function and cleanup after it.
QTEST_MAIN(TranslatedDialogsTest)
#include "TranslatedDialogsTest.moc"
