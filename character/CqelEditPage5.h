/*
 * Declares the Awards page, titled through tr, overriding load and store, and neither copyable nor
 * movable.
 */
#pragma once

#include "CqelEditPage.h"

// The "Awards" page (being built).
class CqelEditPage5 : public CqelEditPage {
    Q_OBJECT
public:
    CqelEditPage5(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CqelEditPage5)

    QString title() const override { return tr("Awards"); }
    void load() override;
    bool store() override;
};
