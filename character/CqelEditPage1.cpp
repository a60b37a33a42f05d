/*
 * Stats page whose load does nothing and whose store always succeeds.
 */
#include "CqelEditPage1.h"

CqelEditPage1::CqelEditPage1(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CqelEditPage(document, member, parent)
{
}

void CqelEditPage1::load() {}

bool CqelEditPage1::store()
{
    return true;
}
