#pragma once

#include "MemberNumber.h"

#include <QWidget>

class SaveDocument;

// A page of the character sheet. The sheet calls load() each time the page becomes the
// visible one and store() when it is left and before the block is written; a page never
// shown is never asked either.
class CharacterPage : public QWidget {
    Q_OBJECT
public:
    CharacterPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_document(document)
        , m_member(member) {}

    virtual QString title() const = 0;
    // Show the page's values; most pages read them from the member's record here.
    virtual void load() = 0;
    // Validate the controls and write them to the record. On failure one message has been
    // shown, the focus is on the offending control, and nothing was written.
    [[nodiscard]] virtual bool store() = 0;

protected:
    SaveDocument &document() const { return m_document; }
    MemberNumber member() const { return m_member; }

private:
    SaveDocument &m_document;
    MemberNumber m_member;
};
