/*
 * Spells page whose load does nothing and whose store always succeeds.
 */
#include "CqelEditPage3.h"

CqelEditPage3::CqelEditPage3(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CqelEditPage(document, member, parent)
{
}

void CqelEditPage3::load() {}

bool CqelEditPage3::store()
{
    return true;
}
