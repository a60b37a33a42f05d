#pragma once

#include "Difference.h"
#include "PartyBlockView.h"
#include "Phrasing.h"

#include <string>
#include <vector>

// Every difference between two party blocks, in block order: each field that differs with its
// name and both values, each backpack item added, removed, moved or changed, and the bytes no
// field covers as ranges. Stored values are compared, not what they mean at one moment: a
// timed value differs only when its stored time does, and each side's times are told against
// that side's own game time. A member is named by the name in `after`. The lines and labels are in
// `words`; paths, names and values are English whatever the words.
std::vector<Difference> compareBlocks(const PartyBlockView &before, const PartyBlockView &after,
                                      const Phrasing &words = Phrasing::english());

// "Gold", "Gold and Might of Ardan", "Gold, Might of Ardan and 3 more"; empty when there is none.
std::string summarizeDifferences(const std::vector<Difference> &differences,
                                 const Phrasing &words = Phrasing::english());
