#pragma once

#include "Difference.h"
#include "PartyBlockView.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

// Every field of a party block, keyed by the lower camel case of the fields' names: the party's
// fields and its 20 buffs, then one object per member with every stored number, the name (as
// UTF-8), skills, known spells, conditions, timed spells, awards, the items anchored in the
// backpack grid and the occupied slots no grid cell names. Times are stored ticks, with the
// remaining or elapsed time against the block's own game time beside them.
QJsonObject partyBlockJson(const PartyBlockView &block);

// The differences as a list of objects: path, name, before and after (null where absent).
QJsonArray differencesJson(const std::vector<Difference> &differences);
