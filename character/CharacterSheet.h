#pragma once

#include "MemberNumber.h"

#include <QDialog>

#include <vector>

class CharacterPage;
class QDialogButtonBox;
class QStackedWidget;
class QTabBar;
class SaveDocument;

// The tabbed sheet in which one party member is edited. Leaving a page stores it (a page that
// does not validate keeps the user on it); OK and Apply store every page shown so far and write
// the whole block back; Cancel stores nothing.
class CharacterSheet : public QDialog {
    Q_OBJECT
public:
    CharacterSheet(SaveDocument &document, MemberNumber member, const QString &caption,
                   QWidget *parent = nullptr);
    ~CharacterSheet() override;
    Q_DISABLE_COPY_MOVE(CharacterSheet)

    CharacterPage *page(int tab) const { return m_pages[static_cast<std::size_t>(tab)]; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int currentTab() const { return m_current; }
    void setCurrentTab(int tab);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addPage(CharacterPage *page);
    void onTabChanged(int tab);
    void activate(int tab);
    bool apply();
    void accept() override;

    SaveDocument &m_document;
    QTabBar *m_tabBar;
    QStackedWidget *m_stack;
    QDialogButtonBox *m_buttons;
    std::vector<CharacterPage *> m_pages; // in tab order
    std::vector<bool> m_shown;
    int m_current = -1;
};
