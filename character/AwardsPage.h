#pragma once

#include "CharacterPage.h"

class QComboBox;
class QPushButton;
class QTreeWidget;

// The "Awards" page: the awards a member holds. Add and Delete change the record at once, so
// leaving the page has nothing left to store.
class AwardsPage : public CharacterPage {
    Q_OBJECT
public:
    AwardsPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(AwardsPage)

    QString title() const override { return tr("Awards"); }
    void load() override;
    bool store() override;

    QComboBox *awardList() const { return m_awards; }
    QTreeWidget *heldList() const { return m_held; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }

private:
    void rebuild();
    void addAward();
    void deleteAwards();
    void showSelectedAward();

    QComboBox *m_awards;
    QPushButton *m_add;
    QPushButton *m_delete;
    QTreeWidget *m_held;
};
