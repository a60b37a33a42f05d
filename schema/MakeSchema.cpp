// Writes the JSON Schema of `rosmer show`'s document, walked from the one description of its shape
// (DocumentShape), to the file given, or to standard output.
//
// usage: make_schema [FILE]

#include "DocumentShape.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The schema's own version, the last part of its $id.
constexpr int kSchemaVersion = 1;

// A JSON value whose keys keep the order they are added in, so the schema reads as the document does.
struct Json {
    using Members = std::vector<std::pair<std::string, Json>>;
    // Object members keep the order set adds them in, with no check for a key added twice.
    std::variant<std::nullptr_t, bool, std::int64_t, std::string, std::vector<Json>, Members> value;

    // Appends to an object and returns it so calls chain; on a value that is not an object,
    // std::get throws std::bad_variant_access.
    Json &set(std::string key, Json member) {
        std::get<Members>(value).emplace_back(std::move(key), std::move(member));
        return *this;
    }
    static Json object() { return {Members{}}; }
    static Json list(std::vector<Json> entries) { return {std::move(entries)}; }
};

Json text(std::string value) {
    return {std::move(value)};
}
Json integer(std::int64_t value) {
    return {value};
}

// Wraps the text in double quotes and puts a backslash before each double quote or backslash in
// it; every other character passes unchanged.
std::string quoted(const std::string &value) {
    std::string out = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// Compact, on one line.
std::string compact(const Json &json) {
    // Each alternative is written by its own rule, lists and objects recursively with ", " between
    // entries, e.g. an object with a = 1 and b = [true] gives {"a": 1, "b": [true]}.
    return std::visit(
        [](const auto &value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return "null";
            else if constexpr (std::is_same_v<T, bool>)
                return value ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return std::to_string(value);
            else if constexpr (std::is_same_v<T, std::string>)
                return quoted(value);
            else if constexpr (std::is_same_v<T, std::vector<Json>>) {
                std::string out = "[";
                for (std::size_t i = 0; i < value.size(); ++i)
                    out += (i ? ", " : "") + compact(value[i]);
                return out + "]";
            } else {
                std::string out = "{";
                for (std::size_t i = 0; i < value.size(); ++i)
                    out += (i ? ", " : "") + quoted(value[i].first) + ": " + compact(value[i].second);
                return out + "}";
            }
        },
        json.value);
}

// An object on one line when it fits one, else a key to a line.
constexpr std::size_t kLineLength = 110;

// indent is the column the value's own lines start at, used the width the key before it already
// takes on the first line. Lists and scalars are always written compact however long; an object
// that does not fit gets one key per line, two spaces deeper, each value measured with its key.
std::string written(const Json &json, std::size_t indent, std::size_t used) {
    const std::string oneLine = compact(json);
    const auto *members = std::get_if<Json::Members>(&json.value);
    // Example: an object under the key "type" at indent 2 has used 8 for "\"type\": ", so it stays
    // on one line while its compact form is at most 100 characters.
    if (!members || indent + used + oneLine.size() <= kLineLength)
        return oneLine;
    const std::string inner(indent + 2, ' ');
    std::string out = "{\n";
    for (std::size_t i = 0; i < members->size(); ++i) {
        const std::string key = quoted((*members)[i].first) + ": ";
        out += inner + key + written((*members)[i].second, indent + 2, key.size()) +
               (i + 1 < members->size() ? ",\n" : "\n");
    }
    return out + std::string(indent, ' ') + "}";
}

// A JSON Pointer into the root's $defs, e.g. a shape named X gives #/$defs/X.
std::string definitionOf(const ValueShape &shape) {
    return "#/$defs/" + std::string(shape.name);
}

Json body(const ValueShape &shape);

// A shape where it is used: by reference when it is defined once, else in place.
Json use(const ValueShape &shape) {
    // A shape with an empty name has no entry in $defs and is written out in full wherever it is
    // used.
    return shape.name.empty() ? body(shape) : Json::object().set("$ref", text(definitionOf(shape)));
}

// A nullable key becomes anyOf null or its value; description and flags then sit beside that, and
// notZero forbids the number 0 through not const 0.
Json property(const KeyShape &key) {
    Json json = key.nullable
                    ? Json::object().set(
                          "anyOf", Json::list({Json::object().set("type", text("null")), use(*key.value)}))
                    : use(*key.value);
    if (!key.description.empty())
        json.set("description", text(key.description));
    if (key.notZero)
        json.set("not", Json::object().set("const", integer(0)));
    if (key.readOnly)
        json.set("readOnly", {true});
    return json;
}

// Writes type and properties, then required and dependentRequired only when some key calls for
// them; additionalProperties is always false, so an unknown key fails validation.
Json objectBody(const ValueShape &shape) {
    Json properties = Json::object();
    std::vector<Json> required;
    Json dependent = Json::object();
    bool anyDependent = false;
    for (const KeyShape &key : shape.keys) {
        properties.set(key.key, property(key));
        if (key.required)
            required.push_back(text(key.key));
        // requiresAlso names one other key that must be present whenever this one is.
        if (!key.requiresAlso.empty()) {
            dependent.set(key.key, Json::list({text(std::string(key.requiresAlso))}));
            anyDependent = true;
        }
    }
    Json json = Json::object().set("type", text("object")).set("properties", std::move(properties));
    if (!required.empty())
        json.set("required", Json::list(std::move(required)));
    json.set("additionalProperties", {false});
    if (anyDependent)
        json.set("dependentRequired", std::move(dependent));
    return json;
}

// The description is set first so it leads the definition, before the keys of its type.
Json body(const ValueShape &shape) {
    Json json = Json::object();
    if (!shape.description.empty())
        json.set("description", text(shape.description));
    using Type = ValueShape::Type;
    switch (shape.type) {
    case Type::Integer:
        // A narrowing integer points by $ref at the definition it narrows; its own type and range
        // are then not written.
        if (shape.narrows) {
            json.set("$ref", text(definitionOf(*shape.narrows)));
        } else {
            json.set("type", text("integer"));
            if (shape.range)
                json.set("minimum", integer(shape.range->min)).set("maximum", integer(shape.range->max));
        }
        break;
    case Type::Text:
        json.set("type", text("string"));
        if (shape.minLength)
            json.set("minLength", integer(static_cast<std::int64_t>(*shape.minLength)));
        if (shape.maxLength)
            json.set("maxLength", integer(static_cast<std::int64_t>(*shape.maxLength)));
        if (!shape.pattern.empty())
            json.set("pattern", text(std::string(shape.pattern)));
        break;
    case Type::Boolean:
        json.set("type", text("boolean"));
        break;
    case Type::Choice: {
        std::vector<Json> choices;
        for (const std::string &choice : shape.choices)
            choices.push_back(text(choice));
        // A nullable choice admits null as one more enum value.
        if (shape.nullable)
            choices.push_back({nullptr});
        json.set("enum", Json::list(std::move(choices)));
        break;
    }
    case Type::Object:
        // A nullable object wraps its body in anyOf with null; otherwise the body's members are
        // spliced in after the description, keeping one flat object.
        if (shape.nullable) {
            json.set("anyOf", Json::list({Json::object().set("type", text("null")), objectBody(shape)}));
        } else {
            Json object = objectBody(shape);
            for (auto &member : std::get<Json::Members>(object.value))
                json.set(member.first, std::move(member.second));
        }
        break;
    case Type::List:
        // Entries go through use, so a named entry shape becomes a $ref.
        json.set("type", text("array")).set("items", use(*shape.entries));
        if (shape.maxEntries)
            json.set("maxItems", integer(static_cast<std::int64_t>(*shape.maxEntries)));
        if (shape.distinctEntries)
            json.set("uniqueItems", {true});
        break;
    }
    return json;
}

// Root key order: the header keys, then the document shape's body spliced in, then $defs with
// version first and each named shape after it in the order named() returns them.
Json schema() {
    const DocumentShape &shape = DocumentShape::instance();
    const std::string version = std::to_string(kSchemaVersion);
    Json json =
        Json::object()
            .set("$schema", text("https://json-schema.org/draft/2020-12/schema"))
            .set("$id", text("https://rosmer.org/schema/save/" + version + ".json"))
            .set("$comment", text("Version " + version + " ($defs/version)."))
            .set("title", text("rosmer save document"))
            .set("description",
                 text("The party data of a saved game as `rosmer show` prints it, and the documents "
                      "`rosmer apply` takes: any part of it will do. Keys marked readOnly are shown for "
                      "reading only; a document may carry them when they agree with the save."));
    Json document = body(shape.document());
    for (auto &member : std::get<Json::Members>(document.value))
        json.set(member.first, std::move(member.second));
    // $defs/version pins kSchemaVersion as a const, the entry the $comment above points to.
    Json definitions = Json::object().set(
        "version",
        Json::object()
            .set("description", text("The version of this schema, also the last part of its $id. It "
                                     "grows when a key is added, removed or changes its meaning."))
            .set("const", integer(kSchemaVersion)));
    for (const ValueShape *named : shape.named())
        definitions.set(std::string(named->name), body(*named));
    return json.set("$defs", std::move(definitions));
}

} // namespace

int main(int argc, char **argv) {
    const std::string out = written(schema(), 0, 0) + "\n";
    // With no file argument the text goes to standard output and the program returns 0.
    if (argc < 2) {
        std::cout << out;
        return 0;
    }
    // Binary mode writes the newlines unchanged; a file that cannot be opened leaves the stream
    // failed, so the flush check returns 1 as for a failed write.
    std::ofstream file(argv[1], std::ios::binary);
    file << out;
    return file.flush() ? 0 : 1;
}
