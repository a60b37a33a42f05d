"""schema/save.schema.json describes `rosmer show`'s document exactly, and `rosmer apply` agrees with it.

- show's output of saves reaching every part of the block (and of random bytes), and each of their
  character files (show --member N), is valid;
- every object the schema describes lists exactly the keys show prints there, so no key is missing
  from either side;
- the saves holding every stored number at the top or the bottom of its field reach the schema's
  maximum or minimum there: the schema's ranges are the fields' widths;
- documents that break it (an unknown key, a wrong type, a number past its field) are invalid;
- apply refuses a changed key as "shown for reading only" exactly when the schema marks it readOnly.

usage: SchemaTest.py SCHEMA ROSMER MAKE-SAVES CORPUS-FOLDER
"""
import copy
import json
import os
import subprocess
import sys
import tempfile

from jsonschema import Draft202012Validator

schema_path, rosmer, make_saves, corpus = sys.argv[1:5]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run(*arguments, document=None):
    return subprocess.run([rosmer, *arguments], input=document, capture_output=True, text=True)


def show(*arguments):
    result = run("show", *arguments)
    if result.returncode != 0:
        sys.exit(f"rosmer show {' '.join(arguments)} failed: {result.stderr}")
    return json.loads(result.stdout)


def json_type(value):
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "boolean"
    if isinstance(value, int):
        return "integer"
    return {str: "string", list: "array", dict: "object"}.get(type(value), "number")


def resolve(node):
    """A node with its references followed, and the definitions they named."""
    names = []
    while "$ref" in node:
        names.append(node["$ref"])
        referred = schema
        for part in node["$ref"].removeprefix("#/").split("/"):
            referred = referred[part]
        node = {**referred, **{k: v for k, v in node.items() if k != "$ref"}}
    return node, names


class Place:
    """One value of a document and what the schema says of it."""

    def __init__(self, pointer, node, refs, value, location, read_only):
        self.pointer, self.node, self.refs, self.value = pointer, node, refs, value
        self.location = location  # where in the schema it is described: one per place in the shape
        self.read_only = read_only  # it or a value holding it is marked readOnly

    @property
    def stored_number(self):
        widths = {f"#/$defs/int{bits}" for bits in (8, 16, 32, 64)}
        return json_type(self.value) == "integer" and not self.read_only and widths & set(self.refs)


def walk(node, value, pointer="", location="#", read_only=False):
    """Every value of a document, outermost first, with the schema node that describes it."""
    shape_ref = node.get("$ref")
    node, refs = resolve(node)
    if shape_ref and ("properties" in node or "anyOf" in node):
        location = shape_ref  # one of the repeated shapes: buffs, skills, items...
    if "anyOf" in node:
        for index, option in enumerate(node["anyOf"]):
            resolved, more = resolve(option)
            if resolved.get("type") == json_type(value):
                rest = {k: v for k, v in node.items() if k != "anyOf"}
                node, refs, location = {**resolved, **rest}, refs + more, f"{location}/anyOf/{index}"
                break
    read_only = read_only or node.get("readOnly", False)
    yield Place(pointer, node, refs, value, location, read_only)
    if isinstance(value, dict):
        for key, child in value.items():
            yield from walk(node.get("properties", {}).get(key, {}), child, f"{pointer}/{key}",
                            f"{location}/properties/{key}", read_only)
    elif isinstance(value, list):
        for index, child in enumerate(value):
            yield from walk(node.get("items", {}), child, f"{pointer}/{index}", f"{location}/items", read_only)


def widths_reached(document, name, bound):
    """Every stored number lies at its field's bound."""
    for place in walk(schema, document):
        if place.stored_number and place.value != place.node[bound]:
            fail(f"{name}: {place.pointer} is {place.value}, not the {bound} of its field ({place.node[bound]})")


def changed(value):
    """Another value of the same kind; null becomes 0."""
    if isinstance(value, bool):
        return not value
    if isinstance(value, int):
        return value + 1
    if isinstance(value, str):
        return value + "x"
    return 0


def replaced(document, pointer, value):
    document = copy.deepcopy(document)
    parent = document
    parts = pointer.split("/")[1:]
    for part in parts[:-1]:
        parent = parent[int(part)] if isinstance(parent, list) else parent[part]
    parent[int(parts[-1]) if isinstance(parent, list) else parts[-1]] = value
    return document


with tempfile.TemporaryDirectory() as scratch:
    saves = os.path.join(scratch, "saves")
    subprocess.run([make_saves, saves], check=True)
    fixtures = {name: os.path.join(saves, name + ".qel") for name in ("rich", "highest", "lowest", "earliest", "latest")}
    fixtures["random bytes"] = os.path.join(corpus, "plain.qel")
    for seed in range(1, 9):
        fixtures[f"noise {seed}"] = os.path.join(saves, f"noise-{seed}.qel")

    documents = {}
    for name, path in fixtures.items():
        documents[name] = show(path)
        if not name.startswith("noise"):
            for member in range(1, 5):
                documents[f"{name}, member {member}"] = show("--member", str(member), path)

    # Valid, and no object of the schema names a key show does not print, nor the other way round.
    for name, document in documents.items():
        for error in validator.iter_errors(document):
            fail(f"{name}: /{'/'.join(map(str, error.absolute_path))}: {error.message}")
        if ", member " in name:
            continue
        for place in walk(schema, document):
            keys = set(place.node.get("properties", {}))
            if isinstance(place.value, dict) and keys != set(place.value):
                fail(f"{name}: {place.pointer or '/'} has keys {sorted(place.value)}, the schema {sorted(keys)}")

    widths_reached(documents["highest"], "highest", "maximum")
    widths_reached(documents["lowest"], "lowest", "minimum")

    # The saves reach what only they can: the longest lists, the longest texts, both ends of time.
    reached = {
        "138 unplaced items": len(documents["highest"]["members"][0]["unplacedItems"]) == 138,
        "126 placed items": len(documents["lowest"]["members"][0]["items"]) == 126,
        "a name of 16 characters": len(documents["highest"]["members"][0]["name"]) == 16,
        "a save name of 32 characters": len(documents["highest"]["file"]["saveName"]) == 32,
        "the longest time left": documents["earliest"]["party"]["buffs"]["fly"]["remaining"]["days"]
        == schema["$defs"]["timeLeft"]["properties"]["days"]["maximum"],
        "the longest time since": documents["latest"]["members"][0]["conditions"]["weak"]["elapsed"]["days"]
        == schema["$defs"]["duration"]["properties"]["days"]["maximum"],
        "the most negative time since": documents["earliest"]["members"][0]["conditions"]["weak"]["elapsed"]["days"]
        == schema["$defs"]["duration"]["properties"]["days"]["minimum"],
    }
    for what, ok in reached.items():
        if not ok:
            fail(f"the saves do not reach {what}")

    # Documents that break the schema in one place each.
    REMOVED = object()
    rich = documents["rich"]
    broken = [
        ("an unknown key at the top", "", "unknownKey", 1),
        ("an unknown key in the party", "/party", "fame", 1),
        ("an unknown key in a member", "/members/0", "karma", 1),
        ("an unknown key in a buff", "/party/buffs/haste", "target", 1),
        ("an unknown key in an item", "/members/0/items/0", "weight", 1),
        ("an unknown buff", "/party/buffs", "timeStop", rich["party"]["buffs"]["haste"]),
        ("gold as a text", "/party", "gold", "1234"),
        ("a fraction", "/party", "food", 1.5),
        ("might past 16 bits", "/members/0", "might", 32768),
        ("a class past 8 bits", "/members/0", "class", -129),
        ("ticks past 64 bits", "/party/date", "ticks", 2**63),
        ("a member 5", "/members/0", "member", 5),
        ("a column past the grid", "/members/0/items/0", "column", 15),
        ("a slot 0", "/members/0/unplacedItems/0", "slot", 0),
        ("an item of kind 0", "/members/0/unplacedItems/0", "kind", 0),
        ("a condition begun at 0", "/members/0/conditions/weak", "onset", 0),
        ("a spell of another school", "/members/0/spells", "fire", ["Bless"]),
        ("a running flag as a number", "/party/buffs/haste", "running", 1),
        ("a name of 17 characters", "/members/0", "name", "x" * 17),
        ("five members", "", "members", rich["members"] + rich["members"][:1]),
        ("a member without its number", "/members/0", "member", REMOVED),
        ("an item without its kind", "/members/0/items/0", "kind", REMOVED),
        ("an award without its number", "/members/0/awards/0", "number", REMOVED),
        ("a column without its row", "/members/0/items/0", "row", REMOVED),
    ]
    for what, pointer, key, value in broken:
        document = copy.deepcopy(rich)
        target = document
        for part in pointer.split("/")[1:]:
            target = target[int(part)] if isinstance(target, list) else target[part]
        if value is REMOVED:
            del target[key]
        else:
            target[key] = value
        if validator.is_valid(document):
            fail(f"a document with {what} is valid")

    # apply refuses a change as "shown for reading only" exactly at the keys marked readOnly: each place
    # of the document's shape is changed once, in the first place it occurs.
    unchanged = run("apply", "--dry-run", fixtures["rich"], "-", document=json.dumps(rich))
    if unchanged.returncode != 0 or unchanged.stdout or unchanged.stderr:
        fail(f"apply does not take show's own document of the rich save as it is: {unchanged.stderr}{unchanged.stdout}")
    tried = set()
    for place in walk(schema, rich):
        if isinstance(place.value, (dict, list)) or place.location in tried:
            continue
        tried.add(place.location)
        result = run("apply", "--dry-run", fixtures["rich"], "-",
                     document=json.dumps(replaced(rich, place.pointer, changed(place.value))))
        # A key for reading is compared whole: a change inside an object shown for reading is refused there.
        parts = place.pointer.split("/")
        holders = {"/".join(parts[:n]) for n in range(2, len(parts) + 1)}
        refused = any(line.split(": ")[0] in holders and "shown for reading only" in line
                      for line in result.stderr.splitlines())
        if refused != place.read_only:
            fail(f"{place.pointer}: the schema marks it {'readOnly' if place.read_only else 'stored'}, but apply "
                 f"{'refuses' if refused else 'does not refuse'} a change of it as shown for reading only "
                 f"({result.stderr.strip() or 'no refusal'})")
    print(f"{len(tried)} places changed and applied")
    if len(tried) < 60:
        fail(f"only {len(tried)} places of the document were changed")

    # rosmer list --json prints entries of the schema's listEntry, each with all its keys: a readable slot,
    # one whose party data is cut off ("damaged", its date null) and one of the highest slot.
    game = os.path.join(scratch, "game")
    os.makedirs(os.path.join(game, "Saves"))
    with open(fixtures["rich"], "rb") as f:
        rich_bytes = f.read()
    slots = {"save000.qel": rich_bytes, "save007.qel": rich_bytes[: len(rich_bytes) - 40000],
             "save039.qel": rich_bytes}
    for file_name, content in slots.items():
        with open(os.path.join(game, "Saves", file_name), "wb") as f:
            f.write(content)
    listed = run("list", "--json", game)
    if listed.returncode != 0:
        sys.exit(f"rosmer list --json failed: {listed.stderr}")
    entries = json.loads(listed.stdout)
    entry_schema = {"$ref": "#/$defs/listEntry", "$defs": schema["$defs"]}
    entry_keys = set(schema["$defs"]["listEntry"]["properties"])
    for entry in entries:
        for error in Draft202012Validator(entry_schema).iter_errors(entry):
            fail(f"rosmer list: {entry.get('file')}: /{'/'.join(map(str, error.absolute_path))}: {error.message}")
        if set(entry) != entry_keys:
            fail(f"rosmer list: {entry.get('file')} has keys {sorted(entry)}, the schema {sorted(entry_keys)}")
    if sorted(entry.get("file") for entry in entries) != sorted(slots):
        fail(f"rosmer list lists {[entry.get('file') for entry in entries]}, not the slots {sorted(slots)}")
    if not any(entry.get("date") is None for entry in entries):
        fail("rosmer list shows no slot as damaged")
    for what, entry in [("a slot 40", {**entries[0], "slot": 40}), ("a date without ticks", {**entries[0], "date": {"text": "x"}})]:
        if Draft202012Validator(entry_schema).is_valid(entry):
            fail(f"a list entry with {what} is valid")

print(f"{len(documents)} documents checked, {len(failures)} failures")
sys.exit(1 if failures else 0)
