#pragma once

#include "KeySet.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cstddef>
#include <optional>
#include <vector>

// An object's values under a key set's keys, one lookup each; undefined where absent.
class Lookup {
public:
    Lookup(const QJsonObject &object, const KeySet &keys)
        : m_object(object)
        , m_keys(keys)
        , m_at(keys.distinct().size(), -1) {
        // One walk over the object costs less than a search for each key: its keys come in order, so
        // each is most often the next known key in order; any other is looked up.
        const std::vector<std::size_t> &sorted = keys.sorted();
        std::size_t next = 0;
        for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it) {
            const QString key = it.key();
            std::optional<std::size_t> index;
            for (; next < sorted.size(); ++next) {
                const int order = keys.distinct()[sorted[next]].key.compare(key);
                if (order == 0)
                    index = sorted[next++];
                if (order >= 0)
                    break;
            }
            if (!index)
                index = keys.indexOf(key);
            if (index && m_at[*index] < 0) {
                m_at[*index] = it - m_object.constBegin();
                ++m_found;
            }
        }
    }
    Lookup(const Lookup &) = delete;
    Lookup &operator=(const Lookup &) = delete;

    // Whether the object holds no other key.
    bool complete(const QJsonObject &object) const { return m_found == object.size(); }
    bool has(std::size_t entry) const { return m_at[m_keys.distinctOf(entry)] >= 0; }
    // The value where it lies, read without a copy (a QJsonValueConstRef from Qt 6.4 on); only for a
    // key the object has.
    auto ref(std::size_t entry) const { return m_object.constBegin()[m_at[m_keys.distinctOf(entry)]]; }
    // The value, undefined when absent.
    QJsonValue operator[](std::size_t entry) const {
        return has(entry) ? QJsonValue(ref(entry)) : QJsonValue(QJsonValue::Undefined);
    }

private:
    const QJsonObject m_object;
    const KeySet &m_keys;
    std::vector<qsizetype> m_at; // where each key lies in the object, or -1
    qsizetype m_found = 0;
};
