/*
 * Condition page whose load does nothing and whose store always succeeds.
 */
#include "CqelEditPage6.h"

CqelEditPage6::CqelEditPage6(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CqelEditPage(document, member, parent)
{
}

void CqelEditPage6::load() {}

bool CqelEditPage6::store()
{
    return true;
}
