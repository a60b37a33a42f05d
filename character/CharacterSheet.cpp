#include "CharacterSheet.h"

#include "Accessibility.h"
#include "ActiveSpellsPage.h"
#include "AwardsPage.h"
#include "ConditionPage.h"
#include "InventoryPage.h"
#include "ScreenFittingArea.h"
#include "SkillsPage.h"
#include "SpellsPage.h"
#include "StatsPage.h"
#include "WriteBack.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

CharacterSheet::CharacterSheet(SaveDocument &document, MemberNumber member, const QString &caption,
                               QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_tabBar(new QTabBar(this))
    , m_stack(new QStackedWidget(this))
    , m_buttons(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this)) {
    setWindowTitle(caption);
    setModal(true);

    addPage(new StatsPage(document, member));
    addPage(new ConditionPage(document, member));
    addPage(new SkillsPage(document, member));
    addPage(new SpellsPage(document, member));
    addPage(new ActiveSpellsPage(document, member));
    addPage(new InventoryPage(document, member));
    addPage(new AwardsPage(document, member));

    nameControl(m_tabBar, tr("Pages"));
    m_tabBar->setExpanding(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabBar);
    // On a screen too small for the sheet the page scrolls; the tabs and the buttons stay in view.
    layout->addWidget(new ScreenFittingArea(m_stack, this));
    layout->addWidget(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Apply is enabled once a page has become active, which showing the sheet does at once.
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(false);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CharacterSheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CharacterSheet::reject);
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { apply(); });
    connect(m_tabBar, &QTabBar::currentChanged, this, &CharacterSheet::onTabChanged);

    // Shift+Tab arrives as Backtab; Qt matches it to a Shift+Tab shortcut, and on X11 only that
    // form matches, so Ctrl+Shift+Tab is registered as such.
    const auto step = [this](int by) {
        if (m_current >= 0)
            setCurrentTab((m_current + by + pageCount()) % pageCount());
    };
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(1); });
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(-1); });
}

CharacterSheet::~CharacterSheet() = default;

void CharacterSheet::addPage(CharacterPage *page) {
    m_pages.push_back(page);
    m_shown.push_back(false);
    m_stack->addWidget(page);
    QSignalBlocker quiet(m_tabBar);
    m_tabBar->addTab(page->title());
}

void CharacterSheet::showEvent(QShowEvent *event) {
    if (m_current < 0)
        activate(0);
    QDialog::showEvent(event);
}

void CharacterSheet::setCurrentTab(int tab) {
    m_tabBar->setCurrentIndex(tab);
}

void CharacterSheet::onTabChanged(int tab) {
    if (tab == m_current || tab < 0)
        return;
    // The page is stored before the new one is shown; one that does not validate stays.
    if (m_current >= 0 && !page(m_current)->store()) {
        QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentIndex(m_current);
        return;
    }
    activate(tab);
}

void CharacterSheet::activate(int tab) {
    m_current = tab;
    {
        QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentIndex(tab);
    }
    m_stack->setCurrentIndex(tab);
    m_shown[static_cast<std::size_t>(tab)] = true;
    page(tab)->load();
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(true);
}

bool CharacterSheet::apply() {
    if (m_current >= 0 && !page(m_current)->store())
        return false;
    for (int tab = 0; tab < pageCount(); ++tab) {
        if (tab == m_current || !m_shown[static_cast<std::size_t>(tab)])
            continue;
        // The page is made the visible one while it stores, so that a failure can put the focus
        // on its control; nothing is painted before the message or the switch back.
        m_stack->setCurrentIndex(tab);
        if (!page(tab)->store()) {
            // Show the page as it is: loading it again would drop the value that failed.
            m_current = tab;
            QSignalBlocker quiet(m_tabBar);
            m_tabBar->setCurrentIndex(tab);
            return false;
        }
    }
    m_stack->setCurrentIndex(m_current);
    return writeBack(this, m_document);
}

void CharacterSheet::accept() {
    if (apply())
        QDialog::accept();
}
