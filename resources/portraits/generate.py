#!/usr/bin/env python3
"""Draws the 24 character portraits FACE00.png ... FACE24.png (there is no FACE22).

Each portrait is a 68 x 90 bust described by one row of FACES below, written as SVG, rendered with
rsvg-convert and flattened to 24-bit RGB with ImageMagick. The build only embeds the committed PNGs;
run this script again (from any folder) only after changing the artwork.
"""

import pathlib
import subprocess

WIDTH, HEIGHT = 68, 90

SKIN = {
    "pale": ("#f6dcc8", "#d9a98c"),
    "fair": ("#eec39f", "#c98f6a"),
    "tan": ("#d69e71", "#a9704a"),
    "olive": ("#c48d5c", "#956239"),
    "brown": ("#a06a43", "#74472a"),
    "dark": ("#70472a", "#4d2f1b"),
    "deep": ("#54351f", "#382213"),
    "green": ("#93b06e", "#647d46"),
    "ash": ("#a8b0c2", "#7a8296"),
}

HAIR = {
    "black": "#1d1a1a",
    "brown": "#5a3620",
    "chestnut": "#8a4a22",
    "auburn": "#a3391c",
    "blond": "#e0bd68",
    "platinum": "#efe6cf",
    "grey": "#9c9c9c",
    "white": "#f2f2f2",
    "red": "#c8481e",
    "blue": "#3a4fa8",
}

# name: background colour, skin, hair colour, hair style, clothing colour, extras.
# Extras: beard, moustache, goatee, helmet, horns, hood, hat, circlet, band, elf, earring, scar, paint.
FACES = {
    0: ("#4f7fbf", "fair", "brown", "short", "#8a2c2c", {"beard"}),
    1: ("#c9a14a", "pale", "blond", "long", "#2f6b3c", {"circlet"}),
    2: ("#5a8f5a", "tan", "black", "short", "#6b5a3a", {"helmet"}),
    3: ("#9c5aa8", "brown", "black", "curly", "#c8a040", {"earring"}),
    4: ("#b85a40", "olive", "grey", "bald", "#3d3d6b", {"beard", "moustache"}),
    5: ("#3f9a9a", "fair", "red", "ponytail", "#5a3a6b", {"band"}),
    6: ("#6b6b8f", "dark", "black", "bald", "#8f6b2a", {"goatee", "earring"}),
    7: ("#d0a0a8", "pale", "platinum", "long", "#3a5f8f", {"elf"}),
    8: ("#7a4a2a", "tan", "chestnut", "short", "#4a4a4a", {"helmet", "horns", "beard"}),
    9: ("#2f4f7f", "fair", "white", "long", "#3a3a8f", {"hat", "beard"}),
    10: ("#8fb04a", "deep", "black", "bun", "#a03a3a", {"earring"}),
    11: ("#a84a4a", "olive", "brown", "short", "#2f5f4f", {"scar", "moustache"}),
    12: ("#5a5a5a", "pale", "auburn", "long", "#2f4a3a", {"hood"}),
    13: ("#e0b070", "brown", "brown", "mohawk", "#5a3a2a", {"paint", "earring"}),
    14: ("#4a8fc0", "green", "black", "short", "#6b4a2a", {"goatee", "elf"}),
    15: ("#b07ac0", "fair", "blond", "curly", "#8f2f5f", set()),
    16: ("#3f6b3f", "dark", "grey", "short", "#7a6a4a", {"beard", "hood"}),
    17: ("#c0704a", "tan", "red", "long", "#3a6b8f", {"band", "elf"}),
    18: ("#70a0a0", "ash", "blue", "ponytail", "#3a3a5a", {"scar"}),
    19: ("#9a8a5a", "pale", "black", "short", "#5a2a6b", {"circlet", "moustache"}),
    20: ("#c05a7a", "olive", "chestnut", "bun", "#2f4f2f", {"earring"}),
    21: ("#5a7ab0", "deep", "white", "bald", "#6b3a2a", {"beard", "paint"}),
    23: ("#8a6a9f", "fair", "blond", "long", "#7a2a2a", {"helmet", "scar"}),
    24: ("#3a3f5a", "brown", "grey", "long", "#4a2a5a", {"hat"}),
}

HEAD_CX, HEAD_CY, HEAD_RX, HEAD_RY = 34, 41, 13.5, 17


def mix(colour, other, amount):
    """Blends two #rrggbb colours; amount 0 gives colour, 1 gives other."""
    a = [int(colour[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def background(colour):
    return f"""
  <defs>
    <radialGradient id="bg" cx="0.5" cy="0.35" r="0.75">
      <stop offset="0" stop-color="{mix(colour, '#ffffff', 0.35)}"/>
      <stop offset="1" stop-color="{mix(colour, '#000000', 0.45)}"/>
    </radialGradient>
    <radialGradient id="skin" cx="0.42" cy="0.38" r="0.7">
      <stop offset="0" stop-color="{{light}}"/>
      <stop offset="1" stop-color="{{shade}}"/>
    </radialGradient>
  </defs>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#bg)"/>"""


def back_hair(style, colour, extras):
    if "hood" in extras or ("helmet" in extras and style != "long"):
        return ""
    if style == "long":
        return f'<path d="M18 40 C14 16 54 16 50 40 C52 52 54 62 52 72 C44 76 24 76 16 72 C14 62 16 52 18 40 Z" fill="{colour}"/>'
    if style == "ponytail":
        return f'<path d="M46 30 C58 34 58 52 52 66 C50 58 50 46 44 38 Z" fill="{colour}"/>'
    if style == "bun":
        return f'<circle cx="34" cy="20" r="7" fill="{colour}"/><circle cx="34" cy="20" r="7" fill="none" stroke="{mix(colour, "#000000", 0.3)}" stroke-width="0.8"/>'
    if style == "curly":
        circles = "".join(
            f'<circle cx="{x}" cy="{y}" r="6" fill="{colour}"/>'
            for x, y in [(20, 34), (22, 26), (28, 21), (34, 20), (40, 21), (46, 26), (48, 34), (18, 42), (50, 42)]
        )
        return circles
    return ""


def hood_back(colour, extras):
    if "hood" not in extras:
        return ""
    return f'<path d="M12 78 C8 40 14 14 34 12 C54 14 60 40 56 78 Z" fill="{colour}"/>'


def body(clothing, skin_light, skin_shade, extras):
    trim = mix(clothing, "#ffffff", 0.35)
    dark = mix(clothing, "#000000", 0.35)
    parts = [
        f'<rect x="28" y="50" width="12" height="18" fill="{skin_shade}"/>',
        f'<path d="M0 90 C0 76 8 68 22 66 C26 70 42 70 46 66 C60 68 68 76 68 90 Z" fill="{clothing}"/>',
        f'<path d="M22 66 C26 70 42 70 46 66 L40 78 L34 72 L28 78 Z" fill="{dark}"/>',
        f'<path d="M22 66 L28 78 L34 72 L40 78 L46 66" fill="none" stroke="{trim}" stroke-width="1.2"/>',
    ]
    if "helmet" in extras:
        # a mail coif and shoulder plates
        parts.append('<path d="M4 84 C6 72 14 68 22 67 L24 76 C16 76 8 80 4 84 Z" fill="#b8bcc4" stroke="#5f646e" stroke-width="0.8"/>')
        parts.append('<path d="M64 84 C62 72 54 68 46 67 L44 76 C52 76 60 80 64 84 Z" fill="#b8bcc4" stroke="#5f646e" stroke-width="0.8"/>')
    return "".join(parts)


def ears(skin_light, skin_shade, extras):
    if "elf" in extras:
        left = f'<path d="M21 38 L11 28 L19 46 Z" fill="{skin_light}" stroke="{skin_shade}" stroke-width="0.8"/>'
        right = f'<path d="M47 38 L57 28 L49 46 Z" fill="{skin_light}" stroke="{skin_shade}" stroke-width="0.8"/>'
    else:
        left = f'<ellipse cx="20.5" cy="42" rx="2.6" ry="4" fill="{skin_shade}"/>'
        right = f'<ellipse cx="47.5" cy="42" rx="2.6" ry="4" fill="{skin_shade}"/>'
    ring = ""
    if "earring" in extras:
        ring = '<circle cx="20" cy="47.5" r="1.6" fill="none" stroke="#f0c850" stroke-width="1"/>'
        ring += '<circle cx="48" cy="47.5" r="1.6" fill="none" stroke="#f0c850" stroke-width="1"/>'
    return left + right + ring


def face(skin_shade, hair, extras, index):
    eye_colours = ["#3a6ea8", "#5a3a1a", "#3a7a3a", "#6a6a6a", "#2a2a2a"]
    iris = eye_colours[index % len(eye_colours)]
    brow = mix(hair, "#000000", 0.25) if hair not in ("#f2f2f2", "#efe6cf") else "#b0a890"
    lip = mix(skin_shade, "#a03030", 0.35)
    parts = [
        f'<ellipse cx="{HEAD_CX}" cy="{HEAD_CY}" rx="{HEAD_RX}" ry="{HEAD_RY}" fill="url(#skin)"/>',
        '<ellipse cx="28.5" cy="41" rx="3.2" ry="1.9" fill="#fbfbf6"/>',
        '<ellipse cx="39.5" cy="41" rx="3.2" ry="1.9" fill="#fbfbf6"/>',
        f'<circle cx="29" cy="41" r="1.5" fill="{iris}"/><circle cx="40" cy="41" r="1.5" fill="{iris}"/>',
        '<circle cx="29" cy="41" r="0.7" fill="#111"/><circle cx="40" cy="41" r="0.7" fill="#111"/>',
        f'<path d="M25 37.5 Q28.5 35.5 32 37" fill="none" stroke="{brow}" stroke-width="1.3" stroke-linecap="round"/>',
        f'<path d="M36 37 Q39.5 35.5 43 37.5" fill="none" stroke="{brow}" stroke-width="1.3" stroke-linecap="round"/>',
        f'<path d="M34.5 41 L33 48 Q34.5 49 36 48" fill="none" stroke="{skin_shade}" stroke-width="1" stroke-linecap="round"/>',
        f'<path d="M30 52.5 Q34 55 38 52.5" fill="none" stroke="{lip}" stroke-width="1.4" stroke-linecap="round"/>',
    ]
    if "scar" in extras:
        parts.append('<path d="M41 34 L45 47" stroke="#8a2f2f" stroke-width="1" stroke-linecap="round"/>')
        parts.append('<path d="M42 38 L44.5 37 M43 42 L45.5 41" stroke="#8a2f2f" stroke-width="0.6"/>')
    if "paint" in extras:
        parts.append('<path d="M24 45 L31 45 M37 45 L44 45" stroke="#d8d8e8" stroke-width="1.6" stroke-linecap="round"/>')
        parts.append('<path d="M34 25 L34 33" stroke="#c83a3a" stroke-width="1.6" stroke-linecap="round"/>')
    return "".join(parts)


def facial_hair(colour, extras):
    parts = []
    if "beard" in extras:
        parts.append(
            f'<path d="M20.5 42 C21 56 26 66 34 67 C42 66 47 56 47.5 42 C46 50 42 56 38 55 '
            f'Q34 57 30 55 C26 56 22 50 20.5 42 Z" fill="{colour}"/>'
        )
    if "goatee" in extras:
        parts.append(f'<path d="M30.5 55.5 Q34 58 37.5 55.5 L36 62 Q34 63.5 32 62 Z" fill="{colour}"/>')
    if "moustache" in extras or "beard" in extras or "goatee" in extras:
        parts.append(
            f'<path d="M28 52.5 C30 49.5 33 50 34 51 C35 50 38 49.5 40 52.5 C37 51.5 35 52.5 34 52.5 '
            f'C33 52.5 31 51.5 28 52.5 Z" fill="{colour}"/>'
        )
    return "".join(parts)


def front_hair(style, colour, extras):
    if "hood" in extras or "helmet" in extras:
        return ""
    shine = mix(colour, "#ffffff", 0.3)
    if style == "bald":
        return '<ellipse cx="29" cy="28" rx="4" ry="2" fill="#ffffff" opacity="0.25"/>'
    if style == "mohawk":
        return f'<path d="M31 40 C29 28 30 16 34 12 C38 16 39 28 37 40 C36 32 32 32 31 40 Z" fill="{colour}"/>'
    cap = (
        f'<path d="M20 42 C17 22 28 20 34 20 C42 20 51 23 48 42 C46 34 44 30 40 29 '
        f'C34 33 26 31 24 30 C22 33 21 37 20 42 Z" fill="{colour}"/>'
    )
    streak = f'<path d="M25 26 C30 23 38 23 43 26" fill="none" stroke="{shine}" stroke-width="1" opacity="0.7"/>'
    if style == "long":
        cap = (
            f'<path d="M19 46 C15 22 28 20 34 20 C40 20 53 22 49 46 C48 36 45 30 36 27 '
            f'L34 30 L32 27 C23 30 20 36 19 46 Z" fill="{colour}"/>'
        )
    if style == "curly":
        return "".join(
            f'<circle cx="{x}" cy="{y}" r="4" fill="{colour}"/>' for x, y in [(24, 28), (30, 25), (36, 24), (42, 26), (46, 31), (21, 34)]
        ) + f'<circle cx="30" cy="24" r="1.3" fill="{shine}"/>'
    return cap + streak


def headgear(extras, clothing):
    parts = []
    if "helmet" in extras:
        parts.append(
            '<path d="M18 42 C16 20 26 15 34 15 C42 15 52 20 50 42 L47 42 C47 34 44 31 34 31 C24 31 21 34 21 42 Z" '
            'fill="#aeb4bf" stroke="#4f5560" stroke-width="1"/>'
        )
        parts.append('<rect x="19" y="29" width="30" height="4" rx="1" fill="#8a909c" stroke="#4f5560" stroke-width="0.8"/>')
        parts.append('<rect x="32.5" y="31" width="3" height="13" fill="#9aa0ac" stroke="#4f5560" stroke-width="0.8"/>')
        parts.append('<path d="M26 19 C30 17 38 17 42 19" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.6"/>')
    if "horns" in extras:
        parts.append('<path d="M20 28 C12 26 8 18 10 8 C13 16 16 20 22 23 Z" fill="#efe4c8" stroke="#8a7a5a" stroke-width="0.8"/>')
        parts.append('<path d="M48 28 C56 26 60 18 58 8 C55 16 52 20 46 23 Z" fill="#efe4c8" stroke="#8a7a5a" stroke-width="0.8"/>')
    if "hood" in extras:
        hood = mix(clothing, "#000000", 0.15)
        parts.append(
            f'<path d="M14 56 C12 26 22 18 34 18 C46 18 56 26 54 56 L49 56 C50 40 47 28 34 27 C21 28 18 40 19 56 Z" '
            f'fill="{hood}"/>'
        )
        parts.append(f'<path d="M20 34 C24 28 44 28 48 34" fill="none" stroke="{mix(hood, "#000000", 0.4)}" stroke-width="1"/>')
    if "hat" in extras:
        hat = mix(clothing, "#000000", 0.1)
        parts.append(f'<path d="M22 28 L40 0 L46 28 Z" fill="{hat}"/>')
        parts.append(f'<ellipse cx="34" cy="28" rx="21" ry="4.5" fill="{mix(hat, "#000000", 0.2)}"/>')
        parts.append('<path d="M23 24 L45 24 L45.5 27 L22.5 27 Z" fill="#d8b850"/>')
        parts.append('<path d="M36 12 l1 2.2 2.4 .2 -1.8 1.6 .6 2.3 -2.2 -1.2 -2.2 1.2 .6 -2.3 -1.8 -1.6 2.4 -.2 Z" fill="#f0e0a0"/>')
    if "circlet" in extras:
        parts.append('<path d="M20.5 33 Q34 27 47.5 33" fill="none" stroke="#e8c24a" stroke-width="1.8"/>')
        parts.append('<circle cx="34" cy="29.6" r="2" fill="#3aa0d0" stroke="#e8c24a" stroke-width="0.8"/>')
    if "band" in extras:
        parts.append(f'<path d="M20.5 33 Q34 27 47.5 33 L47.8 36 Q34 30 20.2 36 Z" fill="{mix(clothing, "#ffffff", 0.2)}"/>')
    return "".join(parts)


def portrait_svg(index, row):
    bg, skin_name, hair_name, style, clothing, extras = row
    light, shade = SKIN[skin_name]
    hair = HAIR[hair_name]
    beard = mix(hair, "#000000", 0.1)
    layers = [
        background(bg).replace("{light}", light).replace("{shade}", shade),
        hood_back(mix(clothing, "#000000", 0.3), extras),
        back_hair(style, hair, extras),
        body(clothing, light, shade, extras),
        ears(light, shade, extras),
        face(shade, hair, extras, index),
        facial_hair(beard, extras),
        front_hair(style, hair, extras),
        headgear(extras, clothing),
    ]
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">' + "\n".join(layers) + "\n</svg>\n"
    )


def render(svg, target):
    png = subprocess.run(
        ["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), "-f", "png"],
        input=svg.encode(),
        capture_output=True,
        check=True,
    ).stdout
    # PNG24 drops the alpha channel: the portraits are plain 24-bit pictures.
    subprocess.run(["convert", "png:-", "-alpha", "off", "-strip", f"PNG24:{target}"], input=png, check=True)


def main():
    here = pathlib.Path(__file__).resolve().parent
    for index, row in FACES.items():
        render(portrait_svg(index, row), here / f"FACE{index:02d}.png")


if __name__ == "__main__":
    main()
