// `rosmer apply` on arbitrary documents: applyDocument on a block in memory and, when asked, the
// whole command on a scratch save. The input's first byte chooses how:
//   bits 0-1  the save: 0 a party with something in every part of the block and values the dialogs
//             could not write, 1 a played party with a damaged grid, 2 a block of noise, 3 zeros
//   bit 2     the document is a character file, put into the member of bits 3-4 (0 to 3 for 1 to 4)
//   bit 5     also run the command on a scratch save (backups in the scratch folder too)
//   bit 6     the command's run is a dry run
//   bit 7     the document is `show`'s document of a save, edited, instead of the JSON text that
//             follows: byte 1 picks that save (bits 0-1) and, for a character file, its member
//             (bits 2-3); then every 7 bytes are one edit of it (operation, which value, 2 bytes, and
//             4 bytes of argument), so that mutations reach past the parser.
// Checks: a refused document leaves every byte as it was; an applied one changes only fields the
// document names, writes only values the dialogs accept (checked field by field against the block
// before), and a second apply of it is accepted and changes nothing more; the command writes nothing
// outside the block, nothing at all when it refuses or changes nothing, and writes what the engine
// wrote.
#include "AwardCatalogue.h"
#include "BlockComparison.h"
#include "DocumentApplier.h"
#include "DocumentKeys.h"
#include "FieldKey.h"
#include "FieldRules.h"
#include "GameNames.h"
#include "ItemCatalogue.h"
#include "SaveCommands.h"
#include "SaveDocument.h"
#include "SaveFixture.h"
#include "SaveJson.h"
#include "SaveSnapshot.h"
#include "ScratchFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <variant>

namespace fs = std::filesystem;
namespace Key = DocumentKey;

namespace {

using Block = std::array<std::uint8_t, SaveDocument::kBlockSize>;

// Aborts instead of returning, so the fuzzer records the input as a crash; the message names the
// check that failed.
void require(bool holds, const char *what) {
    if (holds)
        return;
    std::fprintf(stderr, "apply fuzz: %s\n", what);
    std::abort();
}

// Passes an explicit length, so the text needs no terminating NUL and an embedded one survives.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The optional is dereferenced without a check, so the number must be one that
// MemberNumber::fromNumber accepts.
MemberNumber member(int number) {
    return *MemberNumber::fromNumber(number);
}

// Function-local statics create the folder and set XDG_DATA_HOME once, on the first call, before
// any document or command run can use the data folder.
const fs::path &scratch() {
    static const ScratchFolder folder("rosmer-fuzz-apply");
    // The command's backups land here, never in the user's data folder.
    static const bool backupsHere = ::setenv("XDG_DATA_HOME", (folder.path() / "data").c_str(), 1) == 0;
    (void)backupsHere;
    return folder.path();
}

// --- The saves ------------------------------------------------------------------------------------

constexpr GameTime kNow = 529957120; // 10 Apr 1172 2:25 PM

// The document's backups go under scratch. `make` sets fields through the document's setters, and
// the block is then copied byte for byte into a fixed-size array.
Block blockOf(const std::function<void(SaveDocument &)> &make) {
    SaveDocument document(FileSystem::native(), BackupStore(scratch() / "unused-backups"));
    make(document);
    Block block;
    std::copy(document.block().begin(), document.block().end(), block.begin());
    return block;
}

// Each member gets a name, might, portrait and class taken from its row; row 2 gives Corwyn, might
// 13, portrait 6 and class 8.
void nameParty(SaveDocument &d) {
    const char *names[] = {"Ardan", "Brisel", "Corwyn", "Dalia"};
    for (const MemberNumber m : MemberNumber::all()) {
        (void)d.setName(m, names[m.row()]);
        d.setCharacterField(m, CharacterField::Might, 11 + m.row());
        d.setPortrait(m, 3 * m.row());
        d.setCharacterField(m, CharacterField::Class, 4 * m.row());
    }
}

Block richParty() {
    return blockOf([](SaveDocument &d) {
        nameParty(d);
        d.setGameTime(kNow);
        d.setGold(1234);
        d.setFood(42);
        (void)d.setPartyBuff(PartyBuff::Haste, {{0, 2, 5}, 3, 2, 1});
        // An expiry one tick before the party's time, next to Haste's full entry above.
        d.setPartyBuffField(PartyBuff::Fly, PartyBuffField::Expiry, kNow - 1);
        const MemberNumber zoe = member(4);
        (void)d.setName(zoe, "Zo\xC3\xAB");
        d.setCharacterField(zoe, CharacterField::Class, 50);
        d.setSkill(zoe, Skill::Fire, SkillValue::compose(4, SkillValue::kExpert));
        // A raw word set directly, not built by compose as the Fire skill's word is.
        d.setSkill(zoe, Skill::Air, SkillValue{0x7E05});
        SchoolSpells fire{};
        fire[0] = 1;
        fire[5] = 5;
        fire[10] = 1;
        d.setSchoolSpells(zoe, MagicSchool::Fire, fire);
        (void)d.setCondition(zoe, Condition::PoisonMild, true, {2, 5, 0});
        (void)d.setCondition(member(1), Condition::Weak, true, {0, 1, 0});
        (void)d.setActiveSpell(zoe, ActiveSpell::Bless, {{0, 1, 0}, 10, 2});
        // Expiries one tick before, at, and one tick after the game time, and one far beyond it,
        // put the spells on each side of now.
        for (const auto &[spell, expiry] : std::initializer_list<std::pair<ActiveSpell, GameTime>>{
                 {ActiveSpell::Fate, kNow - 1},
                 {ActiveSpell::Haste, kNow},
                 {ActiveSpell::Heroism, kNow + 1},
                 {ActiveSpell::Shield, GameTime{1} << 62}})
            d.setActiveSpellField(zoe, spell, ActiveSpellField::Expiry, expiry);
        d.setAward(zoe, 0);
        d.setAward(zoe, 5);
        d.setAward(member(2), 103);
        d.placeItem(zoe, ItemSlot{100, 0, 0, 0, 3, ItemSlot::kIdentified, {}});
        d.placeItem(zoe, ItemSlot{120, 2, 1, 4, 0, ItemSlot::kStolen | 0x40, {0, 7, 0}});
        d.placeItem(zoe, ItemSlot{28, 0, 0, 0, 0, 0, {}});
        d.setItemSlot(zoe, 60, ItemSlot{120, 0, 0, 0, 0, 0, {}});
        d.placeItem(member(1), ItemSlot{230, 40, 0, 0, 0, ItemSlot::kIdentified, {}});
    });
}

// A played party; member 3's grid holds a mark pointing at nothing, an anchor of an empty slot, a
// slot named twice and an item whose marks lie outside its own rectangle.
Block playedParty() {
    // Unlike richParty, every member gets the same skills, spells and six items, and each gets the
    // award numbered like the member.
    return blockOf([](SaveDocument &d) {
        nameParty(d);
        // A date whose ticks come from timeFromDate; the dereference needs the calendar to hold
        // it.
        d.setGameTime(*timeFromDate({23, 59, 27, 11, 1173}));
        d.setGold(99871);
        d.setBankGold(33290);
        (void)d.setPartyBuff(PartyBuff::TorchLight, {{0, 3, 20}, 5, 2, 3});
        for (const MemberNumber m : MemberNumber::all()) {
            d.setCharacterField(m, CharacterField::BaseLevel, 50 + m.row());
            d.setSkill(m, Skill::Sword, SkillValue::compose(7, SkillValue::kExpert));
            d.setSkill(m, Skill::Fire, SkillValue::compose(6, SkillValue::kGrand));
            SchoolSpells fire{};
            for (std::size_t k = 0; k < 9; ++k)
                fire[k] = 1;
            d.setSchoolSpells(m, MagicSchool::Fire, fire);
            for (const int kind : {9, 66, 15, 120, 222, 197})
                d.placeItem(m, ItemSlot{kind, kind == 222 ? 12 : 0, 0, 0, 0, ItemSlot::kIdentified, {}});
            d.setAward(m, m.number());
        }
        (void)d.setCondition(member(2), Condition::Weak, true, {0, 5, 0});
        (void)d.setActiveSpell(member(1), ActiveSpell::Bless, {{0, 1, 0}, 10, 2});
        // The grid is read, changed in four cells and written back after the items are placed, so
        // the damage lies among real items.
        BackpackCells cells = d.backpack(member(3)).cells();
        cells[120] = ~3;  // points at an empty cell
        cells[110] = 77;  // an anchor of an empty slot
        cells[112] = 1;   // slot 1 named again
        cells[100] = ~16; // a mark of the item anchored at 16, outside its rectangle
        d.setBackpackCells(member(3), cells);
    });
}

// The fixture's pattern must be exactly kBlockSize bytes long, because it is copied into the fixed
// array without a size check.
Block noise() {
    const std::vector<std::uint8_t> pattern = SaveFixture::pattern(SaveDocument::kBlockSize, 2);
    Block block;
    std::copy(pattern.begin(), pattern.end(), block.begin());
    return block;
}

// One of the four starting saves. The block feeds the engine, the file bytes are what the command
// rewrites, and the shown JSON is the base for edited documents.
struct Save {
    Block block;
    std::vector<std::uint8_t> file; // a save file holding the block
    QJsonObject shown;              // `show`'s document of it
};

struct Saves {
    std::array<Save, 4> saves;
    QJsonObject fileJson; // `show`'s "file" part, the same for every save above
    fs::path path;        // the scratch save the command writes
};

// Built once, on first use. All four saves are written to the same scratch path in turn, which is
// why each file's bytes are kept in memory and written again before every command run.
const Saves &saves() {
    static const Saves all = [] {
        Saves made;
        made.path = scratch() / "Saves" / "save003.qel";
        fs::create_directories(made.path.parent_path());
        const std::array<Block, 4> blocks = {richParty(), playedParty(), noise(), Block{}};
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            Save &save = made.saves[i];
            save.block = blocks[i];
            std::vector<std::uint8_t> party(save.block.begin(), save.block.end());
            // The party data runs 64 bytes past the block; runApplyCommand compares the whole
            // file, so those bytes are checked too.
            party.resize(SaveDocument::kBlockSize + 64, 0xEE);
            save.file = SaveFixture().setPartyData(party).bytes();
            std::ofstream(made.path, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char *>(save.file.data()),
                       static_cast<std::streamsize>(save.file.size()));
            // Reading the file back through SaveSnapshot makes `shown` the document `show` would
            // give for exactly these bytes.
            save.shown = saveJson(SaveSnapshot::read(FileSystem::native(), made.path));
            made.fileJson = save.shown.value(qs(Key::File)).toObject();
        }
        return made;
    }();
    return all;
}

// --- Edits of a document ----------------------------------------------------------------------------

using Step = std::variant<QString, qsizetype>;
using Path = std::vector<Step>;

// Lists the path of every value depth-first, a parent before its children, and leaves out the
// root. For one document the list always comes out the same, so an index always picks the same
// path.
void collectPaths(const QJsonValue &value, Path &path, std::vector<Path> &paths) {
    if (!path.empty())
        paths.push_back(path);
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            path.emplace_back(it.key());
            collectPaths(it.value(), path, paths);
            path.pop_back();
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            path.emplace_back(i);
            collectPaths(array.at(i), path, paths);
            path.pop_back();
        }
    }
}

// Each step reads from a copy. A path from collectPaths on the same document always exists;
// otherwise a missing step gives Undefined.
QJsonValue valueAt(QJsonValue value, const Path &path) {
    for (const Step &step : path) {
        if (const QString *key = std::get_if<QString>(&step))
            value = value.toObject().value(*key);
        else
            value = value.toArray().at(std::get<qsizetype>(step));
    }
    return value;
}

// The value with the one at `path` replaced, or removed when `replacement` is empty.
QJsonValue replaced(const QJsonValue &value, const Path &path, std::size_t depth,
                    const std::optional<QJsonValue> &replacement) {
    // Qt's JSON values are copied rather than edited in place, so each container along the path is
    // rebuilt and returned. An empty replacement becomes a removal in the parent container, while
    // a given Null is stored as Null.
    if (depth == path.size())
        return replacement.value_or(QJsonValue());
    const Step &step = path[depth];
    if (const QString *key = std::get_if<QString>(&step)) {
        QJsonObject object = value.toObject();
        if (depth + 1 == path.size() && !replacement)
            object.remove(*key);
        else
            object.insert(*key, replaced(object.value(*key), path, depth + 1, replacement));
        return object;
    }
    QJsonArray array = value.toArray();
    const qsizetype index = std::get<qsizetype>(step);
    // Removing from an array shifts the later entries down by one.
    if (depth + 1 == path.size() && !replacement)
        array.removeAt(index);
    else
        array.replace(index, replaced(array.at(index), path, depth + 1, replacement));
    return array;
}

// Only what leads to `path` is kept (and each member's number on the way): a partial document.
QJsonValue pruned(const QJsonValue &value, const Path &path, std::size_t depth) {
    // Each array is cut to the one entry on the path, which moves to index 0. The document's third
    // member therefore becomes its only one, still carrying its own member number.
    if (depth == path.size())
        return value;
    const Step &step = path[depth];
    if (const QString *key = std::get_if<QString>(&step)) {
        const QJsonObject object = value.toObject();
        QJsonObject kept{{*key, pruned(object.value(*key), path, depth + 1)}};
        if (object.contains(qs(Key::Member)))
            kept.insert(qs(Key::Member), object.value(qs(Key::Member)));
        return kept;
    }
    return QJsonArray{pruned(value.toArray().at(std::get<qsizetype>(step)), path, depth + 1)};
}

// Candidate strings for replacing a value: names of several lengths, mastery words, every spell
// and class name, a few item names from the catalogue, and a string holding a NUL.
const std::vector<QString> &texts() {
    static const std::vector<QString> all = [] {
        std::vector<QString> made = {
            "",       "Ardan",  "Zo\u00EB", "\u0141ukasz", "Fifteen letter",         "Sixteen letters!",
            "Novice", "Expert", "Master",   "Grand",       QString("nul") + QChar(0)};
        for (const auto &school : kSpellNames)
            for (const std::string_view spell : school)
                made.push_back(qs(spell));
        for (const std::string_view name : kClassNames)
            made.push_back(qs(name));
        for (int kind : {1, 9, 120, 222})
            made.push_back(qs(ItemCatalogue::instance().name(kind)));
        return made;
    }();
    return all;
}

QJsonObject edited(QJsonObject document, const std::uint8_t *data, std::size_t size) {
    // One edit is made per whole 7-byte group and trailing bytes are ignored. Paths are collected
    // again before each edit, because the previous one may have added, moved or removed values.
    for (std::size_t at = 0; at + 7 <= size; at += 7) {
        const std::uint8_t *edit = data + at;
        std::vector<Path> paths;
        Path root;
        collectPaths(document, root, paths);
        if (paths.empty())
            break;
        // Bytes 1 and 2 form a big-endian index taken modulo the number of paths; 0x01 0x02 gives
        // 258.
        const Path &path = paths[(std::size_t{edit[1]} << 8 | edit[2]) % paths.size()];
        const QJsonValue now = valueAt(document, path);
        // Bytes 3 to 6 form a big-endian word read as signed; FF FF FF FE gives -2.
        const std::int32_t word =
            static_cast<std::int32_t>(std::uint32_t{edit[3]} << 24 | std::uint32_t{edit[4]} << 16 |
                                      std::uint32_t{edit[5]} << 8 | edit[6]);
        // A value that is not an integer reads as 0, so the numeric cases turn a string or an
        // object into a number.
        const qint64 number = now.toInteger(0);
        std::optional<QJsonValue> value;
        switch (edit[0] % 11) {
        case 0: // a step from the number there
            // Steps by the last byte read as signed, from -128 to 127, through wrappingAdd.
            value = QJsonValue(static_cast<qint64>(wrappingAdd(number, static_cast<std::int8_t>(edit[6]))));
            break;
        case 1:
            value = QJsonValue(qint64{word});
            break;
        case 2: // one bit of 64 flipped
            // The last byte modulo 64 picks the bit, so 0 with byte 63 becomes the lowest 64-bit
            // value.
            value = QJsonValue(static_cast<qint64>(static_cast<std::uint64_t>(number) ^
                                                   (std::uint64_t{1} << (edit[6] % 64))));
            break;
        case 3:
            // `value` stays empty, so replaced removes the entry.
            break; // removed
        case 4:
            value = QJsonValue();
            break;
        case 5:
            value = QJsonValue(bool(edit[6] & 1));
            break;
        case 6:
            value = texts()[static_cast<std::uint32_t>(word) % texts().size()];
            break;
        case 7: // a copy of another value of the document
            value = valueAt(document, paths[static_cast<std::uint32_t>(word) % paths.size()]);
            break;
        case 8:
            // Gives a non-integer number; 7 becomes 7.5.
            value = QJsonValue(static_cast<double>(number) + 0.5);
            break;
        case 9: { // a list grows by a copy of one of its entries
            const QJsonArray array = now.toArray();
            // A `continue` inside the switch moves on to the next group and skips the replace
            // below; the same holds for case 10.
            if (array.isEmpty())
                continue;
            QJsonArray grown = array;
            grown.append(array.at(static_cast<qsizetype>(static_cast<std::uint32_t>(word) % array.size())));
            value = grown;
            break;
        }
        case 10:
            // Pruning replaces the whole document with the one branch that leads to `path`.
            document = pruned(document, path, 0).toObject();
            continue;
        }
        document = replaced(document, path, 0, value).toObject();
    }
    return document;
}

// --- What an apply may have written -----------------------------------------------------------------

// The member of the document that speaks for a member of the block, if any.
std::optional<QJsonObject> documentMember(const QJsonObject &input, MemberNumber which,
                                          std::optional<MemberNumber> into) {
    // For a character file, the document stands for the target member only and must hold exactly
    // one entry. Otherwise the first entry whose member number matches is used.
    const QJsonArray members = input.value(qs(Key::Members)).toArray();
    if (into) {
        if (which != *into || members.size() != 1)
            return std::nullopt;
        return members.at(0).toObject();
    }
    for (const QJsonValue &entry : members)
        if (entry.toObject().value(qs(Key::Member)).toInteger(0) == which.number())
            return entry.toObject();
    return std::nullopt;
}

// "/members/2/name" gives members, 2, name, and the first character is dropped whatever it is. An
// empty pointer gives no tokens, and a trailing slash adds a final empty token.
std::vector<std::string> tokens(const std::string &pointer) {
    std::vector<std::string> parts;
    for (std::size_t start = 1; start <= pointer.size() && !pointer.empty();) {
        const std::size_t end = std::min(pointer.find('/', start), pointer.size());
        parts.push_back(pointer.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Every difference lies in a field the document names.
void requireNamed(const std::vector<Difference> &differences, const QJsonObject &input,
                  std::optional<MemberNumber> into) {
    const QJsonObject party = input.value(qs(Key::Party)).toObject();
    for (const Difference &difference : differences) {
        // Shadows ::require so that the failing difference is printed before the abort.
        const auto require = [&](bool holds, const char *what) {
            if (!holds)
                std::fprintf(stderr, "apply fuzz: %s: %s\n", difference.path.c_str(),
                             difference.text.c_str());
            ::require(holds, what);
        };
        const std::vector<std::string> path = tokens(difference.path);
        // Every difference must lie inside some field, at least a part plus a name under it.
        require(path.size() >= 2, "an apply changed bytes no field covers");
        if (path[0] == Key::Party) {
            require(!into, "a character file changed the party");
            const QString key = qs(path[1]);
            if (key == qs(Key::Buffs)) {
                require(path.size() >= 3 && party.value(key).toObject().contains(qs(path[2])),
                        "an apply changed a buff the document does not name");
            } else if (key == qs(fieldKey(PartyField::GameTime.name))) {
                require(party.value(key).toObject().contains(qs(Key::Ticks)),
                        "an apply changed the date without the document naming its ticks");
            } else {
                require(party.contains(key), "an apply changed a party field the document does not name");
            }
            continue;
        }
        require(path[0] == Key::Members, "an apply changed something outside the party and members");
        // path[1] is a zero-based index, so 0 stands for member 1.
        const auto fields = documentMember(input, member(std::stoi(path[1]) + 1), into);
        require(fields.has_value(), "an apply changed a member the document does not name");
        // A difference with no field of its own must lie between the item slots and the grid's end
        // (4 bytes per cell), and the document must give items.
        if (path.size() == 2) {
            // The grid's marks and the words of free slots belong to the items: a list given anew
            // lays the grid anew.
            const std::size_t at =
                difference.offset - RecordAddress::ofMember(member(std::stoi(path[1]) + 1));
            require(at >= CharacterInternal::kItemSlotsOffset &&
                        at < CharacterInternal::kBackpackGridOffset + 4 * kGridCells &&
                        (fields->contains(qs(Key::Items)) || fields->contains(qs(Key::UnplacedItems))),
                    "an apply changed bytes of a member no field covers");
            continue;
        }
        const std::string &key = path[2];
        if (key == Key::Items || key == Key::UnplacedItems) {
            require(fields->contains(qs(Key::Items)) || fields->contains(qs(Key::UnplacedItems)),
                    "an apply changed items of a member whose document names none");
        } else if (key == fieldKey(CharacterInternal::PortraitCopy.name)) {
            // A character file gives the copy as its save stored it.
            require(fields->contains(qs(fieldKey(CharacterInternal::Portrait.name))) ||
                        (into && fields->contains(qs(key))),
                    "an apply changed the portrait's copy without the document naming the portrait");
        } else if (key == Key::Skills) {
            // path.at(3) is the skill's key; only a document that gives that skill's word may
            // change it.
            require(
                fields->value(qs(key)).toObject().value(qs(path.at(3))).toObject().contains(qs(Key::Word)),
                "an apply changed a skill word the document does not give");
        } else if (key == Key::Conditions || key == Key::ActiveSpells) {
            require(fields->value(qs(key)).toObject().contains(qs(path.at(3))),
                    "an apply changed a timed entry the document does not name");
        } else if (key == Key::Spells) {
            require(fields->value(qs(key)).toObject().contains(qs(path.at(3))),
                    "an apply changed a school the document does not name");
        } else {
            require(fields->contains(qs(key)),
                    "an apply changed a member's field the document does not name");
        }
    }
}

// An added item must have a named kind, a standard first enchantment unless it is a potion, an
// allowed second enchantment, only flags the page sets, and zeroed reserved words.
bool newItemAllowed(const ItemSlot &item) {
    return FieldRule::isNamedItemKind(item.kind) &&
           (ItemCatalogue::isPotion(item.kind) ||
            FieldRule::kStandardEnchantment.contains(item.enchantment1)) &&
           FieldRule::kSpecialEnchantment.contains(item.enchantment2) &&
           FieldRule::setsOnlyPageFlags(item.flags) && item.reserved == std::array<std::int32_t, 3>{};
}

// Items: each one written is one the member had, or one the Inventory page adds (from a character
// file, `asStored`, any item of a kind the catalogue names); the grid gains no damage.
void requireItemsFit(const Backpack &before, const Backpack &after, bool asStored) {
    // Unchanged cells and slots need no further check.
    if (before.cells() == after.cells() && before.itemSlots() == after.itemSlots())
        return;
    // Slots are numbered from 1 to kItemSlotCount.
    for (int slot = 1; slot <= kItemSlotCount; ++slot) {
        const ItemSlot &item = after.slot(slot);
        if (item == before.slot(slot))
            continue;
        // A slot emptied of its item must be cleared whole.
        if (item.kind == 0) {
            require(item == ItemSlot{}, "an apply left words of a removed item behind");
            continue;
        }
        const auto &had = before.itemSlots();
        // An item that moves passes when an identical item sat in any slot before. From a
        // character file, any item whose kind the catalogue names passes.
        require(std::find(had.begin(), had.end(), item) != had.end() ||
                    (asStored ? !ItemCatalogue::instance().name(item.kind).empty() : newItemAllowed(item)),
                "an apply wrote an item the Inventory page does not add");
    }
    // Problems are compared as (cell, problem) pairs. A problem present before passes, while a new
    // problem, or a known one at a new cell, fails.
    std::set<std::pair<int, BackpackProblem>> damage;
    for (const CellProblem &problem : before.problems())
        damage.insert({problem.cell, problem.problem});
    for (const CellProblem &problem : after.problems())
        require(damage.count({problem.cell, problem.problem}) > 0, "an apply damaged the backpack's grid");
}

bool expiryAllowed(GameTime expiry, GameTime now, const IntegerRange &minutes) {
    // Zero means no expiry. Otherwise expiry minus now, shifted right by 8 bits, must lie in
    // `minutes`.
    return expiry == 0 || minutes.contains(clampedDifference(expiry, now) >> 8);
}

// Every field that changed holds a value the dialogs write; from a character file (`asStored`), what
// its save stored travels as it is, and only what a field cannot hold is refused.
void requireRules(const PartyBlockView &was, const PartyBlockView &now, bool asStored) {
    // The new game time is the base for judging every expiry and onset below.
    const GameTime time = now.gameTime();
    if (was.gameTime() != time)
        require(FieldRule::kDateTicks.contains(time), "an apply wrote a date the calendar does not hold");
    for (const PartyBuff buff : allPartyBuffs()) {
        const auto before = was.partyBuffEntry(buff);
        const auto after = now.partyBuffEntry(buff);
        namespace Entry = PartyBuffField;
        if (Entry::Expiry.read(before) != Entry::Expiry.read(after))
            require(expiryAllowed(Entry::Expiry.read(after), time, FieldRule::kBuffMinutes),
                    "an apply wrote a buff's expiry no duration of the party dialog gives");
        if (Entry::Skill.read(before) != Entry::Skill.read(after))
            require(FieldRule::kCastingSkill.contains(Entry::Skill.read(after)),
                    "an apply wrote a buff's skill");
        if (Entry::Caster.read(before) != Entry::Caster.read(after))
            require(FieldRule::kCaster.contains(Entry::Caster.read(after)), "an apply wrote a buff's caster");
    }
    for (const MemberNumber m : MemberNumber::all()) {
        const auto nameBefore = was.nameBytes(m);
        // The raw name bytes are compared, so only a name that changed is checked against the
        // Stats page.
        if (!std::equal(nameBefore.begin(), nameBefore.end(), now.nameBytes(m).begin()))
            require(!nameProblem(now.name(m)), "an apply wrote a name the Stats page refuses");
        // From a character file only names and items are checked; all other member fields may
        // carry what the save stored.
        if (asStored) {
            requireItemsFit(was.backpack(m), now.backpack(m), true);
            continue;
        }
        if (was.characterField(m, CharacterField::Class) != now.characterField(m, CharacterField::Class))
            require(FieldRule::kClass.contains(now.characterField(m, CharacterField::Class)),
                    "an apply wrote a class no list holds");
        const std::int64_t portrait = CharacterInternal::Portrait.read(now.record(m));
        // When either the portrait or its copy changes, the new portrait must be valid and the
        // copy must equal it.
        if (CharacterInternal::Portrait.read(was.record(m)) != portrait ||
            CharacterInternal::PortraitCopy.read(was.record(m)) !=
                CharacterInternal::PortraitCopy.read(now.record(m)))
            require(FieldRule::isPortrait(portrait) &&
                        CharacterInternal::PortraitCopy.read(now.record(m)) == portrait,
                    "an apply wrote a portrait the Stats page does not step to, or not with its copy");
        for (const Skill skill : allSkills()) {
            const SkillValue value = now.skill(m, skill);
            if (was.skill(m, skill).word == value.word)
                continue;
            const auto &codes = FieldRule::kMasteryCodes;
            // A changed word must survive a round trip through compose and use one of the listed
            // mastery codes.
            require(SkillValue::compose(value.level(), value.masteryCode()).word == value.word &&
                        std::find(codes.begin(), codes.end(), value.masteryCode()) != codes.end(),
                    "an apply wrote a skill word the Skills page does not compose");
        }
        for (int g = 0; g < kMagicSchoolCount; ++g) {
            const SchoolSpells before = was.schoolSpells(m, static_cast<MagicSchool>(g));
            const SchoolSpells after = now.schoolSpells(m, static_cast<MagicSchool>(g));
            // A spell entry may keep its old value or become 0 or 1.
            for (std::size_t k = 0; k < before.size(); ++k)
                require(before[k] == after[k] || after[k] == 0 || after[k] == 1,
                        "an apply wrote a spell entry the Spells page does not");
        }
        for (int k = 0; k < kConditionCount; ++k) {
            const auto condition = static_cast<Condition>(k);
            const GameTime onset = now.conditionOnset(m, condition);
            // An onset is measured backwards, as the game time minus the onset.
            if (was.conditionOnset(m, condition) != onset)
                require(onset == 0 ||
                            FieldRule::kStorableMinutes.contains(clampedDifference(time, onset) >> 8),
                        "an apply wrote an onset no duration of the Condition page gives");
        }
        for (int e = 0; e < kActiveSpellCount; ++e) {
            const auto spell = static_cast<ActiveSpell>(e);
            const auto before = was.activeSpellEntry(m, spell);
            const auto after = now.activeSpellEntry(m, spell);
            namespace Entry = ActiveSpellField;
            if (Entry::Expiry.read(before) != Entry::Expiry.read(after))
                require(expiryAllowed(Entry::Expiry.read(after), time, FieldRule::kStorableMinutes),
                        "an apply wrote a timed spell's expiry no duration gives");
            if (Entry::Skill.read(before) != Entry::Skill.read(after))
                require(FieldRule::kCastingSkill.contains(Entry::Skill.read(after)),
                        "an apply wrote a timed spell's skill");
        }
        // Only awards that were newly given are checked; taking one away is always allowed.
        for (int award = 0; award < kAwardCount; ++award)
            if (was.testAward(m, award) == 0 && now.testAward(m, award) != 0)
                require(AwardCatalogue::instance().label(award).has_value(),
                        "an apply gave an award the catalogue lacks");

        requireItemsFit(was.backpack(m), now.backpack(m), false);
    }
}

// --- The runs -------------------------------------------------------------------------------------

struct Engine {
    // Whether the document was accepted, and the block after the apply (unchanged when refused).
    bool applied = false;
    Block after{};
};

Engine runEngine(const QJsonObject &input, const Block &block, std::optional<MemberNumber> into) {
    SaveDocument document(FileSystem::native(), BackupStore(scratch() / "unused-backups"));
    // The engine gets the file part of the saves' JSON, as the command would take it from the save
    // on disk.
    document.setBlock(block);
    ApplyOptions options;
    options.intoMember = into;
    options.file = saves().fileJson;
    const std::vector<Sentence> problems = applyDocument(input, document, options);
    // ROSMER_FUZZ_VERBOSE=1 tells, when replaying an input, why the document was refused.
    static const bool verbose = std::getenv("ROSMER_FUZZ_VERBOSE") != nullptr;
    if (verbose)
        for (const Sentence &problem : problems)
            std::fprintf(stderr, "refused: %s\n", problem.text().c_str());
    Engine result;
    std::copy(document.block().begin(), document.block().end(), result.after.begin());
    if (!problems.empty()) {
        require(result.after == block, "a refused document changed the block");
        return result;
    }
    result.applied = true;
    const PartyBlockView was(block);
    const PartyBlockView now(result.after);
    // Compares the bytes before and after, then checks each difference for a named field and an
    // allowed value.
    requireNamed(compareBlocks(was, now), input, into);
    requireRules(was, now, into.has_value());
    // The second apply runs on the same document, which now holds the applied block.
    const std::vector<Sentence> again = applyDocument(input, document, options);
    require(again.empty(), "a document applied once is refused the second time");
    require(std::equal(result.after.begin(), result.after.end(), document.block().begin()),
            "a document applied a second time changed the block again");
    return result;
}

void runApplyCommand(const QByteArray &text, const Save &save, const Engine *engine,
                     std::optional<MemberNumber> into, bool dryRun) {
    const Saves &all = saves();
    // The previous run may have rewritten the scratch save, so this save's bytes are written again
    // first.
    std::ofstream(all.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(save.file.data()),
               static_cast<std::streamsize>(save.file.size()));
    std::istringstream input(text.toStdString());
    std::ostringstream out, errors;
    // "-" makes the command read the document from `input`, as from standard input.
    const int status = runApply({all.path, "-", dryRun, into}, input, out, errors);
    std::ifstream in(all.path, std::ios::binary);
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), {}};
    require(written.size() == save.file.size(), "the command changed the save's length");
    // When the text is not a JSON object there is no engine, and the command must fail.
    require((status == 0) == (engine && engine->applied), "the command and the engine disagree");
    std::vector<std::uint8_t> expected = save.file;
    // Reaching here with status 0 means the check above found engine set, so it is not null.
    if (status == 0 && !dryRun) {
        const std::size_t offset = SaveFixture().partyOffset();
        std::copy(engine->after.begin(), engine->after.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    require(written == expected, "the command wrote other bytes than the engine's block, in place");
    // Removes any backups the command wrote, so the data folder starts empty for the next input.
    fs::remove_all(scratch() / "data");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const Saves &all = saves();
    const std::uint8_t how = data[0];
    // Bits 0-1 pick the target save, and bits 3-4 plus one give the member for a character file, 1
    // to 4.
    const Save &target = all.saves[how & 3];
    const std::optional<MemberNumber> into =
        how & 4 ? std::optional(member(((how >> 3) & 3) + 1)) : std::nullopt;
    const bool command = how & 0x20;
    const bool dryRun = how & 0x40;

    QByteArray text;
    if (how & 0x80) {
        // The edited form needs byte 1 to pick its source save and member.
        if (size < 2)
            return 0;
        const Save &source = all.saves[data[1] & 3];
        // The source save and member come from byte 1, apart from the target's bits, so an edited
        // document of one save may be applied to another.
        const QJsonObject start =
            into ? characterJson(PartyBlockView(source.block), member(((data[1] >> 2) & 3) + 1))
                 : source.shown;
        text = QJsonDocument(edited(start, data + 2, size - 2)).toJson(QJsonDocument::Compact);
    } else {
        // Byte 0 is only the mode; the document is the rest of the input as it stands.
        text = QByteArray(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    }
    if (std::getenv("ROSMER_FUZZ_VERBOSE"))
        std::fprintf(stderr, "document: %s\n", text.constData());
    // The engine reads the document as the command parses it.
    QJsonParseError parsing{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &parsing);
    std::optional<Engine> engine;
    // Only a parsed JSON object reaches the engine; the command still runs on any text.
    if (parsing.error == QJsonParseError::NoError && json.isObject())
        engine = runEngine(json.object(), target.block, into);
    if (command)
        runApplyCommand(text, target, engine ? &*engine : nullptr, into, dryRun);
    return 0;
}
