"""The translations' sources, translations/rosmer_<language>.ts, are complete and match the code.

- every message is translated: none unfinished, vanished or obsolete;
- the .ts files hold exactly the dialogs' messages as lupdate finds them now: a string added to the
  code and not yet translated, or one gone from it, fails (run ./dev lupdate and translate);
- each translation keeps the English placeholders (%1, %n) and its accelerator (&) exactly, and no
  two messages of one dialog share an accelerator key;
- and the check itself reports each of these faults in a .ts made to hold it.

usage: TranslationsTest.py SOURCE-FOLDER WORK-FOLDER
"""
import collections
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def accelerators(text):
    """The characters marked by single '&'s; '&&' is a shown ampersand."""
    return [text[i + 1].lower() for i in range(len(text) - 1)
            if text[i] == "&" and text[i + 1] != "&" and (i == 0 or text[i - 1] != "&")]


def messages(root):
    """(context, source, message element) for every message of a parsed .ts."""
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message


def translations_of(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def problems(ts_text, current_keys=None):
    """What is wrong in one .ts; current_keys, if given, are the (context, source) lupdate finds now."""
    found = []
    root = ET.fromstring(ts_text)
    keys = set()
    keys_of_context = collections.defaultdict(dict)
    for context, source, message in messages(root):
        keys.add((context, source))
        kind = message.find("translation").get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            found.append(f"{kind}: {context}: {source!r}")
            continue
        for translated in translations_of(message):
            if not translated.strip():
                found.append(f"empty: {context}: {source!r}")
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translated)):
                found.append(f"placeholders differ: {context}: {source!r} -> {translated!r}")
            if len(accelerators(source)) != len(accelerators(translated)):
                found.append(f"accelerators differ: {context}: {source!r} -> {translated!r}")
            for key in accelerators(translated):
                other = keys_of_context[context].setdefault(key, source)
                if other != source:
                    found.append(f"accelerator &{key} twice in {context}: {other!r} and {source!r}")
    if current_keys is not None:
        for context, source in sorted(current_keys - keys):
            found.append(f"not in the .ts (run ./dev lupdate): {context}: {source!r}")
        for context, source in sorted(keys - current_keys):
            found.append(f"gone from the code (run ./dev lupdate): {context}: {source!r}")
    return found


def ts(*messages_xml, context="Dialog"):
    body = "".join(messages_xml)
    return (f'<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="de">'
            f"<context><name>{context}</name>{body}</context></TS>")


def message(source, translation, kind=None, numerus=False):
    attribute = f' type="{kind}"' if kind else ""
    if numerus:
        forms = "".join(f"<numerusform>{t}</numerusform>" for t in translation)
        return f'<message numerus="yes"><source>{source}</source><translation{attribute}>{forms}</translation></message>'
    return f"<message><source>{source}</source><translation{attribute}>{translation}</translation></message>"


def check_the_check(failures):
    good = ts(message("&amp;Open %1", "%1 &amp;öffnen"), message("Date &amp;&amp; Time", "Datum &amp;&amp; Uhrzeit"),
              message("... and %n more", ["... und %n weitere", "... und %n weitere"], numerus=True))
    if problems(good, {("Dialog", "&Open %1"), ("Dialog", "Date && Time"), ("Dialog", "... and %n more")}):
        failures.append("the check refuses a good .ts: " + "; ".join(problems(good)))
    broken = {
        "unfinished": ts(message("Open", "", kind="unfinished")),
        "vanished": ts(message("Open", "Öffnen", kind="vanished")),
        "obsolete": ts(message("Open", "Öffnen", kind="obsolete")),
        "empty": ts(message("Open", "")),
        "placeholders differ": ts(message("Backups of %1", "Sicherungen")),
        "placeholders differ ": ts(message("%1 of %2", "%2 von %2")),
        "placeholders differ  ": ts(message("Open", "%1 öffnen")),
        "placeholders differ   ": ts(message("... and %n more", ["... und einer", "... und %n weitere"], numerus=True)),
        "accelerators differ": ts(message("&amp;Save:", "Spielstand:")),
        "accelerators differ ": ts(message("Save:", "&amp;Spielstand:")),
        "accelerators differ  ": ts(message("Date &amp;&amp; Time", "Datum &amp; Uhrzeit")),
        "twice in": ts(message("&amp;Add Item", "&amp;Gegenstand hinzufügen"),
                       message("&amp;Delete Item", "&amp;Gegenstand löschen")),
    }
    for expected, text in broken.items():
        reported = problems(text)
        if not any(line.startswith(expected.strip()) or expected.strip() in line for line in reported):
            failures.append(f"the check misses {expected.strip()!r} in {text}: {reported}")
    not_current = problems(ts(message("Open", "Öffnen")), {("Dialog", "Close")})
    for expected in ("not in the .ts", "gone from the code"):
        if not any(line.startswith(expected) for line in not_current):
            failures.append(f"the check misses {expected!r}: {not_current}")


def main():
    source_folder, work = sys.argv[1:3]
    failures = []
    check_the_check(failures)
    # Refreshed copies show what lupdate finds in the code now.
    subprocess.run([os.path.join(source_folder, "tools", "update-translations"), work], check=True)
    languages = sorted(name for name in os.listdir(os.path.join(source_folder, "translations"))
                       if name.startswith("rosmer_") and name.endswith(".ts"))
    if [name[len("rosmer_"):-len(".ts")] for name in languages] != ["de", "es", "fr"]:
        failures.append(f"translations/ holds {languages}")
    for name in languages:
        with open(os.path.join(work, name), encoding="utf-8") as f:
            current = {(c, s) for c, s, _ in messages(ET.fromstring(f.read()))}
        with open(os.path.join(source_folder, "translations", name), encoding="utf-8") as f:
            failures += [f"{name}: {line}" for line in problems(f.read(), current)]
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


main()
