/*
 * Awards page whose load does nothing and whose store always succeeds.
 */
#include "CqelEditPage5.h"

CqelEditPage5::CqelEditPage5(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CqelEditPage(document, member, parent)
{
}

void CqelEditPage5::load() {}

bool CqelEditPage5::store()
{
    return true;
}
