#!/usr/bin/python3
"""Builds fonts/ZA89.ttf, the calculator font "ZA89 Ziza Riza 12d16".

Regenerate (Debian packages python3-fontforge and fonts-dejavu-core):

    /usr/bin/python3 fonts/generate.py

The font is DejaVu Sans Mono cut down to the 256 characters that show the
calculator codes (the display table of charset/display.cpp), renamed as the
DejaVu/Bitstream Vera licence asks of a derived font (see LICENSE-DejaVu.txt).
A character that DejaVu Sans Mono lacks is taken from DejaVu Sans or DejaVu
Serif, scaled into the monospace cell; one that none of them has is drawn: the
control pictures as their small diagonal abbreviations, x with overline as x
and a bar, anything else as a box.
"""

import os
import re
import sys

import fontforge
import psMat

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(ICI)
DEJAVU = "/usr/share/fonts/truetype/dejavu"
SORTIE = os.path.join(ICI, "ZA89.ttf")

FAMILLE = "ZA89 Ziza Riza 12d16"
NOM_POSTSCRIPT = "ZA89ZizaRiza12d16"

# The names of the control codes that the control pictures show.
ABREVIATIONS = {
    0x2400: "NUL", 0x2401: "SOH", 0x2402: "STX", 0x2403: "ETX", 0x2404: "EOT",
    0x2405: "ENQ", 0x2406: "ACK", 0x2407: "BEL", 0x2408: "BS", 0x2409: "HT",
    0x240A: "LF", 0x240B: "VT", 0x240C: "FF", 0x240D: "CR", 0x240E: "SO",
    0x240F: "SI",
}
X_BARRE = 0xE09A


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


def a_un_dessin(police, point):
    return point in police and police[point].isWorthOutputting()


def centrer(glyphe, largeur):
    """Puts the glyph's ink in the middle of a cell `largeur` wide."""
    xmin, _, xmax, _ = glyphe.boundingBox()
    if xmax > xmin:
        glyphe.transform(psMat.translate((largeur - (xmax - xmin)) / 2 - xmin, 0))
    glyphe.width = largeur


def copier(base, source, point, largeur):
    """Copies character `point` of `source` into `base`, fitted to the cell."""
    origine = source[point]
    origine.unlinkRef()
    glyphe = base.createChar(point, "uni%04X" % point)
    glyphe.clear()
    glyphe.foreground = origine.foreground
    xmin, _, xmax, _ = glyphe.boundingBox()
    encre = xmax - xmin
    place = largeur * 0.9
    if encre > place:
        glyphe.transform(psMat.scale(place / encre))
    centrer(glyphe, largeur)


def ajouter_contours(glyphe, modele, matrice):
    couche = modele.foreground.dup()
    couche.transform(matrice)
    glyphe.foreground += couche


def rectangle(glyphe, x0, y0, x1, y1):
    stylo = glyphe.glyphPen(replace=False)
    stylo.moveTo((x0, y0))
    stylo.lineTo((x0, y1))
    stylo.lineTo((x1, y1))
    stylo.lineTo((x1, y0))
    stylo.closePath()
    stylo = None


def dessiner_abreviation(base, point, lettres, largeur):
    """A control picture: the control's name in small capitals on a diagonal,
    each letter in its own column of the cell so that none overlaps another."""
    glyphe = base.createChar(point, "uni%04X" % point)
    glyphe.clear()
    n = len(lettres)
    colonne = largeur / n
    echelle = 0.38 if n == 3 else 0.5
    pas_y = 450 if n == 3 else 700
    for i, lettre in enumerate(lettres):
        modele = base[ord(lettre)]
        modele.unlinkRef()
        xmin, _, xmax, _ = modele.boundingBox()
        encre = (xmax - xmin) * echelle
        x = i * colonne + (colonne - encre) / 2 - xmin * echelle
        matrice = psMat.compose(psMat.scale(echelle), psMat.translate(x, (n - 1 - i) * pas_y))
        ajouter_contours(glyphe, modele, matrice)
    glyphe.width = largeur


def dessiner_x_barre(base, point, largeur):
    """x with a bar above it (the mean of x)."""
    glyphe = base.createChar(point, "uni%04X" % point)
    glyphe.clear()
    modele = base[ord("x")]
    modele.unlinkRef()
    ajouter_contours(glyphe, modele, psMat.identity())
    xmin, _, xmax, ymax = modele.boundingBox()
    rectangle(glyphe, xmin + 40, ymax + 190, xmax - 40, ymax + 320)
    glyphe.width = largeur


def dessiner_boite(base, point, largeur):
    """A hollow box, for a character that no font at hand draws."""
    glyphe = base.createChar(point, "uni%04X" % point)
    glyphe.clear()
    rectangle(glyphe, 150, 0, largeur - 150, 1493)
    stylo = glyphe.glyphPen(replace=False)  # the inner edge, the other way round
    stylo.moveTo((260, 110))
    stylo.lineTo((largeur - 260, 110))
    stylo.lineTo((largeur - 260, 1383))
    stylo.lineTo((260, 1383))
    stylo.closePath()
    stylo = None
    glyphe.width = largeur


def renommer(police):
    police.familyname = FAMILLE
    police.fullname = FAMILLE
    police.fontname = NOM_POSTSCRIPT
    conserves = {"Copyright", "License", "License URL", "Version", "SubFamily"}
    noms = [n for n in police.sfnt_names if n[1] in conserves]
    noms += [
        ("English (US)", "Family", FAMILLE),
        ("English (US)", "Fullname", FAMILLE),
        ("English (US)", "UniqueID", FAMILLE),
        ("English (US)", "PostScriptName", NOM_POSTSCRIPT),
        ("English (US)", "Manufacturer",
         "Quillet; derived from DejaVu Sans Mono by the DejaVu fonts team"),
    ]
    police.sfnt_names = tuple(noms)


def main():
    points = table_affichage()
    base = fontforge.open(os.path.join(DEJAVU, "DejaVuSansMono.ttf"))
    autres = []
    for nom in ("DejaVuSans.ttf", "DejaVuSerif.ttf"):
        chemin = os.path.join(DEJAVU, nom)
        if os.path.exists(chemin):
            autres.append(fontforge.open(chemin))
    largeur = base["a"].width

    for point in points:
        if a_un_dessin(base, point) or point == 0x20:
            continue
        source = next((p for p in autres if a_un_dessin(p, point)), None)
        if source is not None:
            copier(base, source, point, largeur)
        elif point in ABREVIATIONS:
            dessiner_abreviation(base, point, ABREVIATIONS[point], largeur)
        elif point == X_BARRE:
            dessiner_x_barre(base, point, largeur)
        else:
            dessiner_boite(base, point, largeur)

    # Keep the table's characters only, as plain outlines without hinting.
    gardes = set(points)
    for glyphe in list(base.glyphs()):
        if glyphe.unicode in gardes:
            glyphe.unlinkRef()
    for glyphe in list(base.glyphs()):
        if glyphe.unicode not in gardes and glyphe.glyphname != ".notdef":
            base.removeGlyph(glyphe)
    for recherche in base.gsub_lookups + base.gpos_lookups:
        base.removeLookup(recherche)
    for glyphe in base.glyphs():
        glyphe.ttinstrs = b""
    for table in ("fpgm", "prep", "cvt "):
        try:
            base.setTableData(table, None)
        except EnvironmentError:
            pass

    renommer(base)
    base.generate(SORTIE, flags=("opentype", "omit-instructions"))
    print("%s: %d glyphs" % (SORTIE, sum(1 for _ in base.glyphs())))


if __name__ == "__main__":
    main()
