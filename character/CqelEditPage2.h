/*
 * Declares the Skills page, titled through tr, overriding load and store, and neither copyable nor
 * movable.
 */
#pragma once

#include "CqelEditPage.h"

// The "Skills" page (being built).
class CqelEditPage2 : public CqelEditPage {
    Q_OBJECT
public:
    CqelEditPage2(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CqelEditPage2)

    QString title() const override { return tr("Skills"); }
    void load() override;
    bool store() override;
};
