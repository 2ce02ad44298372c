/*
 * Turns the selected project's punch state into an icon and button looks; with no database or no
 * selection, the result is 0 and no button is pushed.
 */
#include "PunchState.h"

#include "resources/ResourceIds.h"

namespace hb {

int PunchIconFor(const CDatabase* database)
{
    if (!database || !database->m_pSelected)
        return 0;
    return database->m_pSelected->IsPunchedIn() ? kIconPunchedIn : kIconPunchedOut;
}

PunchLooks PunchLooksFor(const CDatabase* database)
{
    if (!database || !database->m_pSelected)
        return kLooksNormal;
    return database->m_pSelected->IsPunchedIn() ? kLooksPunchedIn : kLooksPunchedOut;
}

} // namespace hb
