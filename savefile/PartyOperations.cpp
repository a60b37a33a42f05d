/*
 * Reads and writes the party-wide values of a save document. Getters ask view(), the document's
 * read-only PartyBlockView over its own block, while setters write through partyArea() and
 * partyBuffEntry(), writable spans over the same bytes. A write is therefore seen by the next read
 * with no copy in between.
 */
#include "SaveDocument.h"

std::int32_t SaveDocument::food() const {
    return view().food();
}

void SaveDocument::setFood(std::int32_t food) {
    PartyField::Food.write(partyArea(), food);
}

std::int32_t SaveDocument::gold() const {
    return view().gold();
}

void SaveDocument::setGold(std::int32_t gold) {
    PartyField::Gold.write(partyArea(), gold);
}

std::int32_t SaveDocument::bankGold() const {
    return view().bankGold();
}

void SaveDocument::setBankGold(std::int32_t gold) {
    PartyField::BankGold.write(partyArea(), gold);
}

GameTime SaveDocument::gameTime() const {
    return view().gameTime();
}

void SaveDocument::setGameTime(GameTime time) {
    PartyField::GameTime.write(partyArea(), time);
}

void SaveDocument::setPartyField(const AnyField &field, std::int64_t value) {
    field.write(partyArea(), value);
}

void SaveDocument::setPartyBuffField(PartyBuff buff, const AnyField &field, std::int64_t value) {
    field.write(partyBuffEntry(buff), value);
}

std::int32_t SaveDocument::currentYear() const {
    return view().currentYear();
}

BuffValues SaveDocument::partyBuff(PartyBuff buff) const {
    return view().partyBuff(buff);
}

std::optional<Duration> SaveDocument::partyBuffTimeLeft(PartyBuff buff) const {
    // Only the stored expiry and game time go to timeLeft, without the running-or-ends-now rule
    // that partyBuff applies.
    return timeLeft(PartyBuffField::Expiry.read(view().partyBuffEntry(buff)), gameTime());
}

bool SaveDocument::setPartyBuff(PartyBuff buff, const BuffValues &values, Expiry expiry) {
    const auto entry = partyBuffEntry(buff);
    if (expiry == Expiry::FromDuration) {
        const auto ticks = ticksFromDuration(values.duration);
        // A duration that cannot become ticks returns false before anything is written, so the
        // entry stays as it was.
        if (!ticks)
            return false;
        // The new expiry is the stored game time plus the ticks, wrapping instead of overflowing.
        // Other Expiry choices leave the stored expiry as it is.
        PartyBuffField::Expiry.write(entry, wrappingAdd(gameTime(), *ticks));
    }
    PartyBuffField::Power.write(entry, values.power);
    PartyBuffField::Skill.write(entry, values.skill);
    PartyBuffField::Caster.write(entry, values.caster);
    return true;
}
