#pragma once

#include "DocumentApplier.h"
#include "Sentence.h"

#include <cstddef>
#include <string>
#include <vector>

// Problems as they are found: the first kShownProblemLimit told whole, the rest only counted, so that
// a document of millions of bad values costs neither the memory nor the time to spell each.
class ProblemList {
public:
    template <typename Make> void add(const Make &make) {
        if (m_told.size() < kShownProblemLimit)
            m_told.push_back(make());
        ++m_count;
    }
    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    // The problems told, and a last line counting the rest.
    std::vector<Sentence> told() {
        if (m_count > m_told.size()) {
            const std::size_t more = m_count - m_told.size();
            m_told.push_back(ROSMER_SENTENCE("DocumentProblem", "… and %1 more").arg(std::to_string(more)));
        }
        return std::move(m_told);
    }

private:
    std::vector<Sentence> m_told;
    std::size_t m_count = 0;
};
