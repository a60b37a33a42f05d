/*
 * Declares the Condition page, titled through tr, overriding load and store, and neither copyable
 * nor movable.
 */
#pragma once

#include "CqelEditPage.h"

// The "Condition" page (being built).
class CqelEditPage6 : public CqelEditPage {
    Q_OBJECT
public:
    CqelEditPage6(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CqelEditPage6)

    QString title() const override { return tr("Condition"); }
    void load() override;
    bool store() override;
};
