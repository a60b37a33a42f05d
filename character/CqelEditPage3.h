#pragma once

#include "CqelEditPage.h"

// The "Spells" page (being built).
class CqelEditPage3 : public CqelEditPage {
    Q_OBJECT
public:
    CqelEditPage3(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CqelEditPage3)

    QString title() const override { return tr("Spells"); }
    void load() override;
    bool store() override;
};
