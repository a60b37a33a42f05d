/*
 * Declares the Stats page, titled through tr, overriding load and store, neither copyable nor
 * movable.
 */
#pragma once

#include "CqelEditPage.h"

// The "Stats" page (being built).
class CqelEditPage1 : public CqelEditPage {
    Q_OBJECT
public:
    CqelEditPage1(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CqelEditPage1)

    QString title() const override { return tr("Stats"); }
    void load() override;
    bool store() override;
};
