/*
 * Shows one member's seven pages as a tab bar over a stacked widget, with OK, Cancel and Apply
 * buttons. Showing the dialog activates the first tab. Switching tabs first stores the current
 * page and stays put if that fails, then loads the new one. Apply stores the current page and
 * every page shown so far, then writes the document back; OK does the same and closes only on
 * success, while Cancel stores nothing. m_current, m_shown and the tab bar's index are kept in
 * step by hand, with the tab bar's signals blocked whenever the code moves it itself.
 */
#include "CqelEditSheet.h"

#include "Accessibility.h"
#include "CqelEditPage1.h"
#include "CqelEditPage2.h"
#include "CqelEditPage3.h"
#include "CqelEditPage4.h"
#include "CqelEditPage5.h"
#include "CqelEditPage6.h"
#include "CqelEditPage7.h"
#include "WriteBack.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

CqelEditSheet::CqelEditSheet(SaveDocument &document, MemberNumber member, const QString &caption,
                             QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_tabBar(new QTabBar(this))
    , m_stack(new QStackedWidget(this))
    , m_buttons(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this)) {
    setWindowTitle(caption);
    setModal(true);

    // Tabs run Stats, Condition, Skills, Spells, Active Spells, Inventory, Awards; the stack takes
    // ownership of each page.
    addPage(new CqelEditPage1(document, member));
    addPage(new CqelEditPage6(document, member));
    addPage(new CqelEditPage2(document, member));
    addPage(new CqelEditPage3(document, member));
    addPage(new CqelEditPage7(document, member));
    addPage(new CqelEditPage4(document, member));
    addPage(new CqelEditPage5(document, member));

    nameControl(m_tabBar, tr("Pages"));
    m_tabBar->setExpanding(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_stack);
    layout->addWidget(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Apply is enabled once a page has become active, which showing the sheet does at once.
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(false);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CqelEditSheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CqelEditSheet::reject);
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { apply(); });
    connect(m_tabBar, &QTabBar::currentChanged, this, &CqelEditSheet::onTabChanged);

    // Wraps around, and adding pageCount keeps the left side of % non-negative: from tab 0 with
    // seven pages, step(-1) gives (0 - 1 + 7) % 7 = 6.
    const auto step = [this](int by) {
        if (m_current >= 0)
            setCurrentTab((m_current + by + pageCount()) % pageCount());
    };
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(1); });
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(-1); });
}

CqelEditSheet::~CqelEditSheet() = default;

void CqelEditSheet::addPage(CqelEditPage *page) {
    m_pages.push_back(page);
    m_shown.push_back(false);
    m_stack->addWidget(page);
    // Adding the first tab makes it current; with the signal blocked, that does not reach
    // onTabChanged before any page is active.
    QSignalBlocker quiet(m_tabBar);
    m_tabBar->addTab(page->title());
}

void CqelEditSheet::showEvent(QShowEvent *event) {
    // Only the first show activates a page; showing again keeps the current one.
    if (m_current < 0)
        activate(0);
    QDialog::showEvent(event);
}

void CqelEditSheet::setCurrentTab(int tab) {
    m_tabBar->setCurrentIndex(tab);
}

void CqelEditSheet::onTabChanged(int tab) {
    // Ignores a reselection and the -1 of an empty bar.
    if (tab == m_current || tab < 0)
        return;
    // The page is stored before the new one is shown; one that does not validate stays.
    if (m_current >= 0 && !page(m_current)->store()) {
        // The stack never moved, so only the tab bar is put back, quietly.
        QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentIndex(m_current);
        return;
    }
    activate(tab);
}

void CqelEditSheet::activate(int tab) {
    m_current = tab;
    {
        QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentIndex(tab);
    }
    m_stack->setCurrentIndex(tab);
    m_shown[static_cast<std::size_t>(tab)] = true;
    // The page is reloaded each time it becomes active, so it shows what the document holds now.
    page(tab)->load();
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(true);
}

bool CqelEditSheet::apply() {
    if (m_current >= 0 && !page(m_current)->store())
        return false;
    for (int tab = 0; tab < pageCount(); ++tab) {
        // Pages never shown were never loaded, so they are not stored.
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
    // With every page stored, the stack goes back to the page the tab bar shows.
    m_stack->setCurrentIndex(m_current);
    return writeBack(this, m_document);
}

void CqelEditSheet::accept() {
    if (apply())
        QDialog::accept();
}
