#pragma once

#include "Field.h"
#include "ShownWords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The party block: the "party.bin" entry of a save, always this long.
inline constexpr std::size_t kPartyBlockSize = 32768;

// Where the party-wide values lie, counted from the start of the party area (block offset 332). A
// name is the program's word, shown in the reader's language; the key made of it (fieldKey) is not.
namespace PartyField {
inline constexpr Field<std::int64_t> GameTime{0, ROSMER_SHOWN_WORD("Field", "Date")};
inline constexpr Field<std::int32_t> Food{1788, ROSMER_SHOWN_WORD("Field", "Food")};
inline constexpr Field<std::int32_t> Gold{1800, ROSMER_SHOWN_WORD("Field", "Gold")};
inline constexpr Field<std::int32_t> BankGold{1804, ROSMER_SHOWN_WORD("Field", "Bank gold")};

// The plain numbers among them, in stored order (the date is shown as a date instead).
inline constexpr std::array<AnyField, 3> kNumbers = {Food, Gold, BankGold};
} // namespace PartyField

inline constexpr std::size_t kPartyAreaOffset = 332;
inline constexpr std::size_t kPartyBuffsOffset = 2144; // in the party area
inline constexpr std::size_t kPartyBuffSize = 16;

// One party buff: the entry offsets; bytes 12 and 13 belong to the game and are never touched.
namespace PartyBuffField {
inline constexpr Field<std::int64_t> Expiry{0, "Expiry"};
inline constexpr Field<std::int16_t> Power{8, "Power"};
inline constexpr Field<std::int16_t> Skill{10, "Skill"};
inline constexpr Field<std::int16_t> Caster{14, "Caster"};
} // namespace PartyBuffField

// The twenty party buffs, in the order they are stored.
enum class PartyBuff {
    AirRes,
    BodyRes,
    DayOfTheGods,
    DetectLife,
    EarthRes,
    FeatherFall,
    FireRes,
    Fly,
    Haste,
    Heroism,
    Immolation,
    Invisibility,
    MindRes,
    ProtMagic,
    Shield,
    Stoneskin,
    TorchLight,
    WaterRes,
    WaterWalk,
    WizardEye,
};
inline constexpr int kPartyBuffCount = 20;

inline constexpr std::array<PartyBuff, kPartyBuffCount> allPartyBuffs() {
    std::array<PartyBuff, kPartyBuffCount> buffs{};
    for (std::size_t i = 0; i < buffs.size(); ++i)
        buffs[i] = static_cast<PartyBuff>(i);
    return buffs;
}

// The buffs' names, as the party dialog's buttons show them.
inline constexpr std::array<std::string_view, kPartyBuffCount> kPartyBuffNames = {
    "Air Res", "Body Res",  "Day of the Gods", "Detect Life", "Earth Res",    "Feather Fall", "Fire Res",
    "Fly",     "Haste",     "Heroism",         "Immolation",  "Invisibility", "Mind Res",     "Prot Magic",
    "Shield",  "Stoneskin", "Torch Light",     "Water Res",   "Water Walk",   "Wizard Eye",
};

inline constexpr std::string_view partyBuffName(PartyBuff buff) {
    return kPartyBuffNames[static_cast<std::size_t>(buff)];
}

// Where a buff's entry lies in the party area.
constexpr std::size_t partyBuffOffset(PartyBuff buff) {
    return kPartyBuffsOffset + static_cast<std::size_t>(buff) * kPartyBuffSize;
}
