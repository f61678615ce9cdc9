#!/usr/bin/python3
"""Builds apercu/glyphes.cpp, the three bitmap fonts of the screen preview.

Regenerate (Debian packages xfonts-base and pcf2bdf, development time only;
the build uses the committed table):

    /usr/bin/python3 fonts/bitmap/generate.py

The glyphs come from the X11 misc-fixed fonts of xfonts-base, which are in the
public domain (see LICENSE-misc-fixed.txt). For each of the 256 calculator
codes the script takes the character that the display table of
charset/display.cpp shows for it, and looks it up in a chain of misc-fixed
fonts: the first font whose glyph fits the cell, with its baseline on the
cell's baseline, gives the glyph. A code that no font of the chain can show
is drawn here (DESSINS), or as a letter with a bar over it, or, for the
control codes, as its digit white on black; a box is the last resort. Where a
font's glyph at the cell's size reads as another code's, RETOUCHES draws it
again: every code then has a glyph of its own.

Cells and chains:
  "#1"  4 x 6,  baseline under row 5: 4x6
  "#2"  6 x 8,  baseline under row 7: 5x8, 5x7, 6x9, 6x10, 6x12, 6x13
  "#3"  8 x 10, baseline under row 8: 6x10, 6x9, 6x12, 6x13, 7x13, 8x13,
        made one pixel bolder so that the large size reads as larger.
"""

import gzip
import os
import re
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
MISC = "/usr/share/fonts/X11/misc"
SORTIE = os.path.join(RACINE, "apercu", "glyphes.cpp")

# name, cell width, cell height, rows above the baseline, source chain, bold
TAILLES = [
    ("1", 4, 6, 5, ["4x6"], False),
    ("2", 6, 8, 7, ["5x8", "5x7", "6x9", "6x10", "6x12", "6x13"], False),
    ("3", 8, 10, 8, ["6x10", "6x9", "6x12", "6x13", "7x13", "8x13"], True),
]


def table_affichage():
    """The 256 characters of the display table, index = calculator code."""
    with open(os.path.join(RACINE, "charset", "display.cpp"), encoding="utf-8") as f:
        source = f.read()
    bloc = re.search(r"Affichage = \{(.*?)\};", source, re.S)
    if not bloc:
        sys.exit("charset/display.cpp: display table not found")
    points = [int(h, 16) for h in re.findall(r"0x([0-9A-Fa-f]{4})", bloc.group(1))]
    if len(points) != 256 or len(set(points)) != 256:
        sys.exit("charset/display.cpp: the display table must hold 256 distinct characters")
    return points


class Police:
    """A BDF font: its cell and, by Unicode point, each glyph's ink as a set
    of (x, y) cell positions, y counted down from the top of the cell."""

    def __init__(self, nom):
        self.nom = nom
        chemin = os.path.join(MISC, nom + ".pcf.gz")
        with tempfile.TemporaryDirectory() as dossier:
            pcf = os.path.join(dossier, nom + ".pcf")
            bdf = os.path.join(dossier, nom + ".bdf")
            with gzip.open(chemin) as source, open(pcf, "wb") as cible:
                cible.write(source.read())
            subprocess.run(["pcf2bdf", "-o", bdf, pcf], check=True)
            with open(bdf, encoding="latin-1") as f:
                self._lire(f.read().split("\n"))

    def _lire(self, lignes):
        self.glyphes = {}
        self.copyright = ""
        point = None
        i = 0
        while i < len(lignes):
            mots = lignes[i].split()
            if not mots:
                i += 1
                continue
            cle = mots[0]
            if cle == "FONTBOUNDINGBOX":
                self.largeur = int(mots[1])
            elif cle == "FONT_ASCENT":
                self.ascent = int(mots[1])
            elif cle == "COPYRIGHT":
                self.copyright = lignes[i].split(" ", 1)[1].strip('"')
            elif cle == "ENCODING":
                point = int(mots[1])
            elif cle == "BBX":
                l, h, xo, yo = map(int, mots[1:5])
            elif cle == "BITMAP":
                encre = set()
                octets = ((l + 7) // 8) * 8
                for r in range(h):
                    valeur = int(lignes[i + 1 + r], 16)
                    y = self.ascent - (yo + h) + r
                    for x in range(l):
                        if valeur >> (octets - 1 - x) & 1:
                            encre.add((xo + x, y))
                self.glyphes[point] = encre
                i += h
            i += 1


def placer(police, encre, largeur, hauteur, ascent):
    """The glyph moved into a cell largeur x hauteur whose baseline is under
    row `ascent`, the source cell centred across; nothing if it does not fit."""
    if not encre:
        return set()
    dy = ascent - police.ascent
    dx = (largeur - police.largeur + 1) // 2
    xs = [x for x, _ in encre]
    # A glyph wider than the cell's room to the right moves left, if it can.
    if max(xs) + dx >= largeur:
        dx = largeur - 1 - max(xs)
    if min(xs) + dx < 0:
        return None
    place = {(x + dx, y + dy) for x, y in encre}
    if any(y < 0 or y >= hauteur for _, y in place):
        return None
    return place


def boite(largeur, hauteur, ascent):
    """The visible box of a code that no font shows."""
    x1 = largeur - 2
    y0, y1 = (1 if hauteur > 6 else 0), ascent - 1
    encre = set()
    for x in range(0, x1 + 1):
        encre.add((x, y0))
        encre.add((x, y1))
    for y in range(y0, y1 + 1):
        encre.add((0, y))
        encre.add((x1, y))
    return encre


def art(lignes):
    """Ink from rows of text, "#" for a pixel."""
    return {(x, y) for y, ligne in enumerate(lignes) for x, c in enumerate(ligne) if c == "#"}


# Characters that no misc-fixed font has, drawn for the cell they live in, so
# that each reads as itself and differs from every other code.
DESSINS = {
    "1": {
        11: ["..#.", ".###", "..#.", "..#.", "##..", "...."],      # ⤴
        14: [".#..", "###.", ".#..", "#.#.", "###.", "...."],      # ⚓
        15: ["....", "...#", "..#.", "#.#.", ".#..", "...."],      # ✓
        16: ["....", "###.", "###.", "###.", "....", "...."],      # ◾
        17: ["....", "..#.", ".##.", "..#.", "....", "...."],      # ◂
        18: ["....", "#...", "##..", "#...", "....", "...."],      # ▸
        19: ["....", "....", ".#..", "###.", "....", "...."],      # ▴
        20: ["....", "###.", ".#..", "....", "....", "...."],      # ▾
        25: ["..#.", ".##.", "###.", ".##.", "..#.", "...."],      # ◀
        26: ["#...", "##..", "###.", "##..", "#...", "...."],      # ▶
        27: [".#..", "###.", "###.", ".#..", ".#..", "...."],      # ⬆
        149: ["..#.", "....", ".##.", ".#..", "##..", "...."],     # ⅈ
        150: ["....", "....", ".##.", "#.#.", ".#..", "...."],     # ℯ
        151: ["....", "....", "###.", "##..", "###.", "...."],     # ᴇ
        152: ["#.#.", "##..", "#...", "....", "....", "...."],     # ʳ
        153: ["....", "....", "###.", ".#..", ".#..", "...."],     # ⊺
        184: [".#..", "###.", ".#..", "....", "....", "...."],     # ⁺
    },
    "2": {
        14: ["..#...", ".###..", "..#...", "..#...", "#.#.#.", ".###..", "......", "......"],
        151: ["......", "......", "####..", "#.....", "###...", "#.....", "####..", "......"],
        152: ["#.##..", "##....", "#.....", "#.....", "......", "......", "......", "......"],
    },
    "3": {
        151: ["........", "........", "........", "#####...", "#.......", "####....",
              "#.......", "#####...", "........", "........"],
    },
}

# Glyphs drawn over the fonts' where these, at the cell's size, read as
# another code: "." as a solid dot of 2 x 2 pixels at most (the fonts' larger
# dots, a small cross, read as "+"), the negation sign raised and shorter
# than the minus, and the pairs that the small fonts draw alike (union and v,
# theta and zero, alpha and a, omega and w, A circumflex and A ring, times
# and x, superscript plus and degree).
RETOUCHES = {
    "1": {
        28: ["....", "#.#.", "#.#.", "#.#.", "###.", "...."],       # ∪
        136: [".##.", "#..#", "####", "#..#", ".##.", "...."],      # θ
        173: ["....", ".##.", "....", "....", "....", "...."],      # ⁻ (negation)
    },
    "2": {
        46: ["......", "......", "......", "......", "......", "..##..", "..##..", "......"],
        128: ["......", "......", "......", "..##.#", ".#..#.", ".#..#.", "..##.#", "......"],
        148: ["......", "......", "......", "#...#.", "#...#.", "#.#.#.", ".#.#..", "......"],
        173: ["......", "......", "......", ".###..", "......", "......", "......", "......"],
        194: ["..#...", ".#.#..", "......", ".###..", "#...#.", "#####.", "#...#.", "......"],
    },
    "3": {
        46: ["........", "........", "........", "........", "........", "........",
             "...##...", "...##...", "........", "........"],
        173: ["........", "........", "........", "..####..", "........", "........",
              "........", "........", "........", "........"],
        184: ["...##...", ".######.", "...##...", "........", "........", "........",
              "........", "........", "........", "........"],
        194: ["...##...", "..#..#..", "........", "..####..", ".##..##.", ".######.",
              ".##..##.", ".##..##.", "........", "........"],
        215: ["........", "........", "........", "........", ".##.##..", "..###...",
              ".##.##..", "........", "........", "........"],
    },
}

# Characters shown as another with a bar over it.
SURLIGNES = {154: "x", 155: "y"}


def surligner(encre):
    """A bar over the glyph, one row of space between, as wide as its ink."""
    xs = [x for x, _ in encre]
    haut = min(y for _, y in encre)
    barre = max(haut - 2, 0)
    return encre | {(x, barre) for x in range(min(xs), max(xs) + 1)}


def inverse(encre, largeur, hauteur):
    """The glyph white on black: the control codes as their digit."""
    return {(x, y) for x in range(largeur - 1) for y in range(hauteur - 1) if (x, y) not in encre}


def gras(encre, largeur):
    return encre | {(x + 1, y) for x, y in encre if x + 1 < largeur}


def octets_de(encre, largeur, hauteur):
    lignes = []
    for y in range(hauteur):
        valeur = 0
        for x in range(largeur):
            if (x, y) in encre:
                valeur |= 0x80 >> x
        lignes.append(valeur)
    return lignes


def main():
    points = table_affichage()
    polices = {}
    sources = set()
    sortie = [
        "// Generated by fonts/bitmap/generate.py from the X11 misc-fixed fonts",
        "// (public domain, fonts/bitmap/LICENSE-misc-fixed.txt). Do not edit.",
        "// One byte a row, the leftmost pixel in the high bit, 256 codes a size.",
        "",
        '#include "apercu/glyphes.h"',
        "",
        "namespace apercu {",
    ]
    boites_par_code = [0] * 256  # by code, bit n set when size n draws it as a box
    for rang, (nom, largeur, hauteur, ascent, chaine, epais) in enumerate(TAILLES):
        for source in chaine:
            if source not in polices:
                polices[source] = Police(source)
        octets = []
        boites = []
        # First the glyphs the fonts have, by code; the drawn ones may use them.
        trouves = {}
        for code, point in enumerate(points):
            for source in chaine:
                police = polices[source]
                if point in police.glyphes:
                    encre = placer(police, police.glyphes[point], largeur, hauteur, ascent)
                    if encre is not None:
                        sources.add(source)
                        trouves[code] = encre
                        break
        for code in range(len(points)):
            encre = trouves.get(code)
            if encre is None and code in DESSINS[nom]:
                encre = art(DESSINS[nom][code])
            if encre is None and code in SURLIGNES and trouves.get(ord(SURLIGNES[code])):
                encre = surligner(trouves[ord(SURLIGNES[code])])
            if encre is None and code <= 9 and ord("0") + code in trouves:
                encre = inverse(trouves[ord("0") + code], largeur, hauteur)
            if encre is None:
                encre = boite(largeur, hauteur, ascent)
                boites.append(code)
                boites_par_code[code] |= 1 << rang
            elif epais:
                encre = gras(encre, largeur)
            if code in RETOUCHES[nom]:
                encre = art(RETOUCHES[nom][code])
            octets.extend(octets_de(encre, largeur, hauteur))
        sortie.append("")
        sortie.append('// Size "#%s", %d x %d. Drawn as a box (no glyph found or drawn): %s.'
                      % (nom, largeur, hauteur, ", ".join(map(str, boites)) or "none"))
        sortie.append("const std::array<std::uint8_t, 256 * %d> Glyphes%s = {" % (hauteur, nom))
        for code in range(256):
            ligne = ", ".join("0x%02X" % o for o in octets[code * hauteur:(code + 1) * hauteur])
            sortie.append("    %s, // %d U+%04X" % (ligne, code, points[code]))
        sortie.append("};")
        print('"#%s": %d codes drawn as a box' % (nom, len(boites)))
    sortie.append("")
    sortie.append("// By code, bit n set when the glyph at size n + 1 is the box of a character")
    sortie.append("// that neither a font nor this generator draws.")
    sortie.append("const std::array<std::uint8_t, 256> Boites = {")
    for debut in range(0, 256, 16):
        sortie.append("    " + ", ".join("%d" % b for b in boites_par_code[debut:debut + 16]) + ",")
    sortie.append("};")
    sortie.append("")
    sortie.append("} // namespace apercu")
    for source in sorted(sources):
        if "Public domain" not in polices[source].copyright:
            sys.exit("%s is not marked public domain: %s" % (source, polices[source].copyright))
    with open(SORTIE, "w", encoding="utf-8") as f:
        f.write("\n".join(sortie) + "\n")
    print("wrote", SORTIE)


if __name__ == "__main__":
    main()
