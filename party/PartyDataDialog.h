#pragma once

#include "ControlSnapshot.h"
#include "SaveDocument.h"

#include <QDialog>

#include <memory>
#include <optional>

class FocusLeaveWatcher;
class NumberEdit;
class PartyBuffEditor;
class QComboBox;
class QPushButton;
class QTreeWidget;

// The window for one open save: food, gold, bank, the date and time, the members and the party
// buffs. It owns the document for its whole life. OK stores and writes the block back; Cancel
// writes nothing.
class PartyDataDialog : public QDialog {
    Q_OBJECT
public:
    // The document must already be open.
    PartyDataDialog(std::unique_ptr<SaveDocument> document, QWidget *parent = nullptr);
    ~PartyDataDialog() override;
    Q_DISABLE_COPY_MOVE(PartyDataDialog)

    SaveDocument &document() { return *m_document; }
    const QString &caption() const { return m_caption; }

    // Shows every value from the block (the buff fields from the values last read or stored).
    void loadFields();
    // Validates every field in one order and, only when all pass, writes food, gold, bank and
    // the game time. On failure one message has been shown and the focus is on the field.
    [[nodiscard]] bool storeFields();

    void accept() override;

private:
    // Whether a store reads the buff's duration always (Add All writes it to every buff) or only
    // when the player changed one of the buff's fields (a buff nobody touched keeps its expiry).
    enum class DurationRead { Always, IfTouched };
    [[nodiscard]] bool storeFields(DurationRead durationRead);

    QWidget *buildFoodGoldBank();
    QWidget *buildDateTime();
    QWidget *buildMembers();
    // Shows the members' names in the list and the caster list, with the given member selected or none.
    void loadMembers(std::optional<MemberNumber> selected = std::nullopt);
    std::optional<MemberNumber> selectedMember() const;
    void enableMemberButtons();
    BuffValues shownBuff() const;

    void showBuffTimesLeft();
    void fieldLeft(QWidget *control);
    void selectBuff(PartyBuff buff);
    void addAll();
    void removeAll();
    void editCharacter();
    void exportCharacter();
    void importCharacter();

    std::unique_ptr<SaveDocument> m_document;
    QString m_caption;

    PartyBuffEditor *m_buffs;
    NumberEdit *m_food;
    NumberEdit *m_gold;
    NumberEdit *m_bank;
    NumberEdit *m_hour;
    NumberEdit *m_minute;
    QComboBox *m_amPm;
    NumberEdit *m_day;
    QComboBox *m_month;
    NumberEdit *m_year;
    QTreeWidget *m_members;
    // Act on the selected member, so they are enabled only while there is one.
    QPushButton *m_export = nullptr;
    QPushButton *m_import = nullptr;

    // The buff fields' values apart from the caster, which lives in its list.
    BuffValues m_buffValues;
    // Whether the last store read the duration; otherwise the selected buff keeps its expiry.
    bool m_durationRead = false;
    // Set by loadFields when the stored time lies outside what the date fields can express;
    // such a time is kept as it is as long as the user changes none of them.
    bool m_timeOutOfReach = false;
    ControlSnapshot m_loadedDate;

    // Destroyed before the child controls, whose destruction may still report a focus change.
    std::unique_ptr<FocusLeaveWatcher> m_leaveWatcher;
};
