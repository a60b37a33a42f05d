/*
 * Declares the Active Spells page, titled through tr, overriding load and store, neither copyable
 * nor movable.
 */
#pragma once

#include "CqelEditPage.h"

// The "Active Spells" page (being built).
class CqelEditPage7 : public CqelEditPage {
    Q_OBJECT
public:
    CqelEditPage7(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CqelEditPage7)

    QString title() const override { return tr("Active Spells"); }
    void load() override;
    bool store() override;
};
