/*
 * Inventory page whose load does nothing and whose store always succeeds.
 */
#include "CqelEditPage4.h"

CqelEditPage4::CqelEditPage4(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CqelEditPage(document, member, parent)
{
}

void CqelEditPage4::load() {}

bool CqelEditPage4::store()
{
    return true;
}
