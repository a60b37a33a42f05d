#pragma once

// What the tests of the character sheet's pages share: a patterned block at a known time whose member
// has no items, awards, conditions or spells, where that member's things lie, and a page shown on its
// own for that member.
#include "BlockAddress.h"
#include "ByteOrder.h"
#include "NumberEdit.h"
#include "OpenedSave.h"

#include <QTest>

#include <memory>

namespace PageFixture {
inline constexpr GameTime kNow = 529957120; // 14:25 on day 10 of month 4, 1172
inline constexpr int kMember = 2;
inline constexpr std::int64_t kMinute = 256;
inline constexpr std::int64_t kHour = 60 * kMinute;
inline constexpr std::int64_t kDay = 24 * kHour;

inline std::size_t recordAt(std::size_t offset) {
    return OpenedSave::at(kMember, offset);
}
inline std::size_t slotAt(int slot) {
    return BlockAddress::itemSlot(kMember, slot);
}
inline std::size_t cellAt(int cell) {
    return BlockAddress::gridCell(kMember, cell);
}
inline std::size_t conditionAt(Condition condition) {
    return BlockAddress::conditionSlot(kMember, static_cast<int>(condition));
}
inline std::size_t spellAt(int entry) {
    return BlockAddress::activeSpell(kMember, entry);
}

// A patterned block at a known time whose member has no items, awards, conditions or spells.
inline std::vector<std::uint8_t> baseBlock() {
    auto block = SaveFixture::pattern(SaveDocument::kBlockSize, 7);
    OpenedSave::put<std::int64_t>(block, BlockAddress::kGameTime, kNow);
    auto zero = [&](std::size_t from, std::size_t count) {
        std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(from), count, 0);
    };
    zero(recordAt(0), 8 * kConditionCount);
    zero(recordAt(338), 13);
    zero(slotAt(1), 36 * kItemSlotCount + 4 * kGridCells);
    for (int e = 0; e < kActiveSpellCount; ++e)
        zero(spellAt(e), 12);
    return block;
}

template <typename T> T read(const SaveDocument &doc, std::size_t at) {
    return loadLittleEndian<T>(doc.block().data() + at);
}

inline std::vector<std::uint8_t> blockOf(const SaveDocument &doc) {
    return {doc.block().begin(), doc.block().end()};
}

// The page for the member, loaded, shown and active, on its own.
template <typename Page> std::unique_ptr<Page> shownPage(SaveDocument &document) {
    auto page = std::make_unique<Page>(document, member(kMember));
    page->load();
    page->show();
    page->activateWindow();
    if (!QTest::qWaitForWindowActive(page.get()))
        qWarning("page window did not become active");
    return page;
}

// Replaces the text of a number box, as the player would, leaving the focus in it.
inline void typeInto(NumberEdit *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}
} // namespace PageFixture
