#pragma once

#include "Difference.h"
#include "PartyBlockView.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

class SaveSnapshot;

// `rosmer show`'s document of a save: every field of the party block, keyed by the lower camel case
// of the fields' names (the party's fields and its 20 buffs, then one object per member with every
// stored number, the name as UTF-8, skills, known spells, conditions, timed spells, awards, the items
// anchored in the backpack grid and the occupied slots no grid cell names), and under "file" the
// save's name and the file's size. Times are stored ticks, with whether a timed entry runs and the
// time left or passed against the block's own game time beside them.
QJsonObject saveJson(const SaveSnapshot &save);
// Its "file" part: the save's name and the file's size.
QJsonObject fileJson(const SaveSnapshot &save);
// The party block's part of it: "party" and "members".
QJsonObject partyBlockJson(const PartyBlockView &block);
// A character file: one member alone with the save's date, which the member's times are told against.
QJsonObject characterJson(const PartyBlockView &block, MemberNumber member);

// Single values as the document above shows them, for reading: a date with its parts, a timed
// entry's time left (null when it does not run), the time passed since a condition's onset, a class's
// name (null for a number no list holds), a skill's mastery (null for a code that is none) and an
// item's name.
QJsonObject dateJson(GameTime time);
QJsonValue remainingJson(GameTime expiry, GameTime now);
QJsonObject elapsedJson(GameTime onset, GameTime now);
QJsonValue classNameJson(std::int32_t classNumber);
QJsonValue masteryJson(SkillValue value);
QString itemNameJson(int kind);

// The differences as a list of objects: path (a JSON Pointer into the document above), name, before
// and after (null where absent).
QJsonArray differencesJson(const std::vector<Difference> &differences);
