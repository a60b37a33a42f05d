#include "SaveDocument.h"

std::int32_t SaveDocument::food() const {
    return PartyField::Food.read(partyArea());
}

void SaveDocument::setFood(std::int32_t food) {
    PartyField::Food.write(partyArea(), food);
}

std::int32_t SaveDocument::gold() const {
    return PartyField::Gold.read(partyArea());
}

void SaveDocument::setGold(std::int32_t gold) {
    PartyField::Gold.write(partyArea(), gold);
}

std::int32_t SaveDocument::bankGold() const {
    return PartyField::BankGold.read(partyArea());
}

void SaveDocument::setBankGold(std::int32_t gold) {
    PartyField::BankGold.write(partyArea(), gold);
}

GameTime SaveDocument::gameTime() const {
    return PartyField::GameTime.read(partyArea());
}

void SaveDocument::setGameTime(GameTime time) {
    PartyField::GameTime.write(partyArea(), time);
}

std::int32_t SaveDocument::currentYear() const {
    return dateFromTime(gameTime()).year;
}

std::span<std::uint8_t> SaveDocument::partyBuffEntry(PartyBuff buff) {
    return partyArea().subspan(kPartyBuffsOffset + static_cast<std::size_t>(buff) * kPartyBuffSize,
                               kPartyBuffSize);
}

std::span<const std::uint8_t> SaveDocument::partyBuffEntry(PartyBuff buff) const {
    return partyArea().subspan(kPartyBuffsOffset + static_cast<std::size_t>(buff) * kPartyBuffSize,
                               kPartyBuffSize);
}

BuffValues SaveDocument::partyBuff(PartyBuff buff) const {
    const auto entry = partyBuffEntry(buff);
    const GameTime expiry = PartyBuffField::Expiry.read(entry);
    const GameTime now = gameTime();
    if (expiry == 0 || expiry < now)
        return {};
    BuffValues values;
    values.duration = durationFromTicks(wrappingSubtract(expiry, now));
    values.power = PartyBuffField::Power.read(entry);
    values.skill = PartyBuffField::Skill.read(entry);
    values.caster = PartyBuffField::Caster.read(entry);
    return values;
}

std::optional<Duration> SaveDocument::partyBuffTimeLeft(PartyBuff buff) const {
    return timeLeft(PartyBuffField::Expiry.read(partyBuffEntry(buff)), gameTime());
}

bool SaveDocument::setPartyBuff(PartyBuff buff, const BuffValues &values) {
    const auto ticks = ticksFromDuration(values.duration);
    if (!ticks)
        return false;
    const auto entry = partyBuffEntry(buff);
    PartyBuffField::Expiry.write(entry, wrappingAdd(gameTime(), *ticks));
    PartyBuffField::Power.write(entry, values.power);
    PartyBuffField::Skill.write(entry, values.skill);
    PartyBuffField::Caster.write(entry, values.caster);
    return true;
}
