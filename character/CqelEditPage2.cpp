/*
 * Skills page whose load does nothing and whose store always succeeds.
 */
#include "CqelEditPage2.h"

CqelEditPage2::CqelEditPage2(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CqelEditPage(document, member, parent)
{
}

void CqelEditPage2::load() {}

bool CqelEditPage2::store()
{
    return true;
}
