/*
 * Declares the Inventory page, titled through tr, overriding load and store, and neither copyable
 * nor movable.
 */
#pragma once

#include "CqelEditPage.h"

// The "Inventory" page (being built).
class CqelEditPage4 : public CqelEditPage {
    Q_OBJECT
public:
    CqelEditPage4(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CqelEditPage4)

    QString title() const override { return tr("Inventory"); }
    void load() override;
    bool store() override;
};
