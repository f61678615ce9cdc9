#include "calcfile/format.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace calcfile {

namespace {

constexpr char CR = 13;
constexpr char LF = 10;
constexpr char FF = 12;
constexpr char Espace = ' ';

} // namespace

std::string_view signature(TypeFichier type) {
    switch (type) {
    case TypeFichier::TI89:
        return "**TI89**";
    case TypeFichier::TI92Plus:
    case TypeFichier::V200:
        return "**TI92P*";
    case TypeFichier::TI92:
        return "**TI92**";
    default:
        return {};
    }
}

std::string versCalculatrice(std::string_view editeur) {
    std::string calc;
    calc.reserve(editeur.size() + 1);
    if (editeur.empty() || editeur.front() != FF)
        calc.push_back(Espace);
    // Every LF becomes the next line's line-type byte: a space, or nothing
    // when the line already starts with its bookmark marker. The text between
    // two LFs is copied as one run.
    std::size_t debut = 0;
    for (std::size_t lf = editeur.find(LF); lf != std::string_view::npos;
         lf = editeur.find(LF, debut)) {
        calc.append(editeur, debut, lf - debut);
        if (lf + 1 >= editeur.size() || editeur[lf + 1] != FF)
            calc.push_back(Espace);
        debut = lf + 1;
    }
    calc.append(editeur, debut);
    return calc;
}

std::string versEditeur(std::string_view calculatrice) {
    std::string editeur;
    editeur.reserve(calculatrice.size() + calculatrice.size() / 8 + 1);
    std::size_t debut = 0;
    if (!calculatrice.empty() && calculatrice.front() != FF)
        debut = 1; // the first line's line-type byte
    // The byte after each CR is a line-type byte: it becomes the LF, except a
    // bookmark marker, which stays at the start of the line. The text between
    // two CRs is copied as one run.
    while (debut < calculatrice.size()) {
        const std::size_t cr = calculatrice.find(CR, debut);
        if (cr == std::string_view::npos) {
            editeur.append(calculatrice, debut);
            break;
        }
        editeur.append(calculatrice, debut, cr + 1 - debut);
        editeur.push_back(LF);
        debut = cr + 1;
        if (debut < calculatrice.size() && calculatrice[debut] != FF)
            ++debut;
    }
    return editeur;
}

TexteDecode decoderTexte(std::string_view calculatrice) {
    // Every CR of the editor text that versEditeur gives is followed by the
    // LF it puts in place of the line-type byte: a code 10 of the text is
    // therefore always a lone LF, and code 0 a byte of the text itself. The
    // runs between those three bytes are copied whole, each found by memchr.
    TexteDecode decode;
    const char *p = calculatrice.data();
    const char *const fin = p + calculatrice.size();
    if (p < fin && *p != FF)
        ++p; // the first line's type byte
    const auto prochain = [fin](const char *depuis, char c) {
        const void *trouve = std::memchr(depuis, c, static_cast<std::size_t>(fin - depuis));
        return trouve != nullptr ? static_cast<const char *>(trouve) : fin;
    };
    const char *prochainCR = prochain(p, CR);
    const char *prochainLF = prochain(p, LF);
    const char *prochainZero = prochain(p, '\0');
    std::string &texte = decode.texte;
    // A line break takes two bytes for the calculator's two: the text only
    // grows with lone LFs, for which room is made as they come.
    texte.resize(calculatrice.size() + calculatrice.size() / 8 + 16);
    std::size_t ecrits = 0;
    while (true) {
        const char *special = std::min({prochainCR, prochainLF, prochainZero});
        const auto run = static_cast<std::size_t>(special - p);
        if (texte.size() < ecrits + run + 2)
            texte.resize(2 * (ecrits + run + 2));
        std::memcpy(texte.data() + ecrits, p, run);
        ecrits += run;
        if (special == fin)
            break;
        p = special + 1;
        if (*special == '\0') {
            ++decode.zerosOtes;
        } else {
            texte[ecrits++] = CR;
            texte[ecrits++] = LF;
            if (*special == LF)
                ++decode.finsDeLigne;
            else if (p < fin && *p != FF)
                ++p; // the line-type byte, replaced by the LF
        }
        if (prochainCR < p)
            prochainCR = prochain(p, CR);
        if (prochainLF < p)
            prochainLF = prochain(p, LF);
        if (prochainZero < p)
            prochainZero = prochain(p, '\0');
    }
    texte.resize(ecrits);
    return decode;
}

std::size_t reglerFinsDeLigne(std::string &texte) {
    // The first lone CR or LF: up to it, nothing changes and nothing is copied.
    std::size_t i = 0;
    for (; i < texte.size(); ++i) {
        if (texte[i] == CR && i + 1 < texte.size() && texte[i + 1] == LF)
            ++i;
        else if (texte[i] == CR || texte[i] == LF)
            break;
    }
    if (i == texte.size())
        return 0;
    // From there on, the text is rebuilt in one pass.
    std::string regle(texte, 0, i);
    regle.reserve(texte.size() + texte.size() / 16);
    std::size_t seules = 0;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == CR && i + 1 < texte.size() && texte[i + 1] == LF) {
            regle += "\r\n";
            ++i;
        } else if (c == CR || c == LF) {
            regle += "\r\n";
            ++seules;
        } else {
            regle += c;
        }
    }
    texte = std::move(regle);
    return seules;
}

std::size_t tailleCalculatrice(std::string_view editeur) {
    // A leading line-type byte unless the text starts with its bookmark
    // marker; every LF becomes a line-type byte except before a bookmark.
    std::size_t taille = editeur.size();
    if (editeur.empty() || editeur.front() != FF)
        ++taille;
    for (std::size_t lf = editeur.find(LF); lf != std::string_view::npos;
         lf = editeur.find(LF, lf + 1)) {
        if (lf + 1 < editeur.size() && editeur[lf + 1] == FF)
            --taille;
    }
    return taille;
}

std::uint16_t checksum(std::string_view calculatrice) {
    const std::size_t taille = calculatrice.size() + 4;
    unsigned somme = ((taille >> 8) & 0xFF) + (taille & 0xFF) + 0x01 + 0xE0;
    for (const char c : calculatrice)
        somme += static_cast<unsigned char>(c);
    return static_cast<std::uint16_t>(somme & 0xFFFF);
}

std::size_t tailleSurTI(std::string_view editeur) {
    const auto signets = static_cast<std::size_t>(std::count(editeur.begin(), editeur.end(), FF));
    return editeur.size() + 7 - signets;
}

std::string nombre(std::size_t n) {
    std::string chiffres = std::to_string(n);
    for (auto pos = chiffres.size(); pos > 3; pos -= 3)
        chiffres.insert(pos - 3, 1, ' ');
    return chiffres;
}

std::string extension(std::string_view nom) {
    const auto point = nom.rfind('.');
    if (point == std::string_view::npos)
        return {};
    return std::string(nom.substr(point + 1));
}

bool estCalculatrice(TypeFichier type) {
    return type == TypeFichier::TI89 || type == TypeFichier::TI92Plus ||
           type == TypeFichier::TI92 || type == TypeFichier::V200;
}

std::string_view extensionType(TypeFichier type) {
    switch (type) {
    case TypeFichier::TI89:
        return "89t";
    case TypeFichier::TI92Plus:
        return "9xt";
    case TypeFichier::TI92:
        return "92t";
    case TypeFichier::V200:
        return "v2t";
    case TypeFichier::Texte:
        return "txt";
    default:
        return {};
    }
}

TypeFichier typeParExtension(std::string_view chemin) {
    std::string ext = extension(chemin);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "89t")
        return TypeFichier::TI89;
    if (ext == "9xt")
        return TypeFichier::TI92Plus;
    if (ext == "92t")
        return TypeFichier::TI92;
    if (ext == "v2t")
        return TypeFichier::V200;
    if (ext == "txt")
        return TypeFichier::Texte;
    return TypeFichier::Inconnu;
}

TypeFichier typeParSignature(std::string_view debut) {
    for (const auto type : {TypeFichier::TI89, TypeFichier::TI92Plus, TypeFichier::TI92}) {
        if (debut.substr(0, 8) == signature(type))
            return type;
    }
    return TypeFichier::Texte;
}

} // namespace calcfile
