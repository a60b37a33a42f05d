#include "LutrisGameConfig.h"

#include "LauncherFileLimits.h"

#include <yaml.h>

#include <vector>

namespace {

// libyaml's event parser over a text, which must outlive it.
class YamlEvents {
public:
    explicit YamlEvents(std::string_view text) {
        m_ready = yaml_parser_initialize(&m_parser) != 0;
        if (m_ready)
            yaml_parser_set_input_string(&m_parser, reinterpret_cast<const unsigned char *>(text.data()),
                                         text.size());
    }
    ~YamlEvents() {
        if (m_hasEvent)
            yaml_event_delete(&m_event);
        if (m_ready)
            yaml_parser_delete(&m_parser);
    }
    YamlEvents(const YamlEvents &) = delete;
    YamlEvents &operator=(const YamlEvents &) = delete;

    // The next event, valid until the next call; null on a syntax error.
    const yaml_event_t *next() {
        if (m_hasEvent)
            yaml_event_delete(&m_event);
        m_hasEvent = m_ready && yaml_parser_parse(&m_parser, &m_event) != 0;
        return m_hasEvent ? &m_event : nullptr;
    }

private:
    yaml_parser_t m_parser{};
    yaml_event_t m_event{};
    bool m_ready = false;
    bool m_hasEvent = false;
};

// A mapping or sequence the walk is in.
struct OpenNode {
    bool mapping = false;
    bool gameSection = false;       // the mapping under the top-level key "game"
    bool expectingKey = true;       // in a mapping: the next node is a key, not a value
    std::optional<std::string> key; // the current key when it is a scalar
};

std::optional<std::string> scalarText(const yaml_event_t &event) {
    if (event.type != YAML_SCALAR_EVENT)
        return std::nullopt;
    std::string text(reinterpret_cast<const char *>(event.data.scalar.value), event.data.scalar.length);
    // YAML's plain spellings of null.
    if (event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE &&
        (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL"))
        return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> lutrisWinePrefix(std::string_view yaml) {
    YamlEvents events(yaml);
    std::vector<OpenNode> open;
    std::optional<std::string> prefix;
    int documents = 0;
    while (const yaml_event_t *event = events.next()) {
        switch (event->type) {
        case YAML_STREAM_END_EVENT:
            return prefix;
        case YAML_DOCUMENT_START_EVENT:
            if (++documents > 1)
                return std::nullopt;
            break;
        case YAML_MAPPING_START_EVENT:
        case YAML_SEQUENCE_START_EVENT: {
            // libyaml's scanner looks at every open level for each token: deep nesting would cost
            // time in the square of the file's size.
            if (open.size() == kLauncherFileNestingLimit)
                return std::nullopt;
            OpenNode node;
            node.mapping = event->type == YAML_MAPPING_START_EVENT;
            if (!open.empty() && open.back().mapping) {
                OpenNode &parent = open.back();
                if (parent.expectingKey) {
                    parent.key.reset();
                } else {
                    node.gameSection = node.mapping && open.size() == 1 && parent.key == "game";
                }
                parent.expectingKey = !parent.expectingKey;
            }
            open.push_back(std::move(node));
            break;
        }
        case YAML_MAPPING_END_EVENT:
        case YAML_SEQUENCE_END_EVENT:
            open.pop_back();
            break;
        case YAML_SCALAR_EVENT:
        case YAML_ALIAS_EVENT:
            if (open.empty() || !open.back().mapping)
                break;
            if (OpenNode &parent = open.back(); parent.expectingKey) {
                parent.key = scalarText(*event);
                parent.expectingKey = false;
            } else {
                if (parent.gameSection && parent.key == "prefix")
                    prefix = scalarText(*event);
                parent.expectingKey = true;
            }
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}
