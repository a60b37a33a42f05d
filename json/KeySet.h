#pragma once

#include "DocumentShape.h"
#include "Utf8Text.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The keys one kind of object may hold, in the order they are read, each spelled for messages and for
// lookups; `distinct` holds each key once. `readOnly` lists the entries its shape shows for reading only.
class KeySet {
public:
    struct Name {
        std::string text;
        QString key;
    };

    explicit KeySet(const ValueShape &shape)
        : m_shape(shape) {
        for (const KeyShape &keyShape : shape.keys) {
            if (keyShape.readOnly)
                m_readOnly.push_back(m_of.size());
            const std::string &key = keyShape.key;
            const auto found = std::find_if(m_distinct.begin(), m_distinct.end(),
                                            [&](const Name &name) { return name.text == key; });
            m_of.push_back(static_cast<std::size_t>(found - m_distinct.begin()));
            if (found == m_distinct.end()) {
                m_index.insert(toQString(key), m_distinct.size());
                m_distinct.push_back({key, toQString(key)});
            }
        }
        for (std::size_t i = 0; i < m_distinct.size(); ++i)
            m_sorted.push_back(i);
        std::sort(m_sorted.begin(), m_sorted.end(),
                  [&](std::size_t a, std::size_t b) { return m_distinct[a].key < m_distinct[b].key; });
    }

    const ValueShape &shape() const { return m_shape; }
    std::size_t size() const { return m_of.size(); }
    const Name &operator[](std::size_t entry) const { return m_distinct[m_of[entry]]; }
    const std::vector<Name> &distinct() const { return m_distinct; }
    std::size_t distinctOf(std::size_t entry) const { return m_of[entry]; }
    // The distinct keys in the order of their text, the order in which an object holds its keys.
    const std::vector<std::size_t> &sorted() const { return m_sorted; }
    const std::vector<std::size_t> &readOnly() const { return m_readOnly; }
    bool isReadOnly(std::size_t entry) const { return m_shape.keys[entry].readOnly; }
    bool contains(const QString &key) const { return m_index.contains(key); }
    std::optional<std::size_t> indexOf(const QString &key) const {
        const auto found = m_index.constFind(key);
        return found == m_index.constEnd() ? std::nullopt : std::optional<std::size_t>(found.value());
    }

private:
    const ValueShape &m_shape;
    std::vector<Name> m_distinct;
    std::vector<std::size_t> m_of;
    QHash<QString, std::size_t> m_index; // into m_distinct
    std::vector<std::size_t> m_sorted;   // into m_distinct
    std::vector<std::size_t> m_readOnly; // entries
};
