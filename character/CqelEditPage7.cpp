/*
 * Active Spells page whose load does nothing and whose store always succeeds.
 */
#include "CqelEditPage7.h"

CqelEditPage7::CqelEditPage7(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CqelEditPage(document, member, parent)
{
}

void CqelEditPage7::load() {}

bool CqelEditPage7::store()
{
    return true;
}
