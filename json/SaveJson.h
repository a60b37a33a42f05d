#pragma once

#include "Difference.h"
#include "PartyBlockView.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class KeySet;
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

// What show prints under one key of an object, by the key's place in its kind's shape (an entry of
// the kind's key set); undefined for a key it leaves out. Show prints each of these objects key by
// key from them, and apply compares the keys shown for reading only with them: a date, a buff or a
// timed spell (its stored bytes and the save's date; `keys` says which), a skill, a condition
// (whose keys are all undefined when it is absent, show printing null), an award, an item (in its
// slot, and with its top-left cell when the grid shows it), a member and the party.
QJsonValue dateValueJson(GameTime time, std::size_t entry);
QJsonValue timedValueJson(const KeySet &keys, std::span<const std::uint8_t> timed, GameTime now,
                          std::size_t entry);
QJsonValue skillValueJson(SkillValue value, std::size_t entry);
QJsonValue conditionValueJson(GameTime onset, GameTime now, std::size_t entry);
QJsonValue awardValueJson(int award, std::size_t entry);
QJsonValue itemValueJson(const ItemSlot &item, int slot, std::optional<int> anchor, std::size_t entry);
QJsonValue memberValueJson(const PartyBlockView &block, MemberNumber member, std::size_t entry);
QJsonValue partyValueJson(const PartyBlockView &block, std::size_t entry);

// The differences as a list of objects: path (a JSON Pointer into the document above), name, before
// and after (null where absent).
QJsonArray differencesJson(const std::vector<Difference> &differences);
