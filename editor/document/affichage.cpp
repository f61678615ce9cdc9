/*
 * Converts between calculator codes and characters, one at a time, through the charset tables.
 * Codes pass through unsigned char first: where char is signed, those from 128 up would otherwise
 * be negative.
 */
#include "affichage.h"

#include "charset/display.h"

#include <array>
#include <cstdint>

namespace quillet {

QString versAffichage(std::string_view codes) {
    QString texte;
    texte.reserve(static_cast<qsizetype>(codes.size()));
    for (char c : codes)
        texte.append(QChar(charset::versUnicode(static_cast<unsigned char>(c))));
    return texte;
}

QString versEchange(std::string_view codes) {
    QString texte;
    texte.reserve(static_cast<qsizetype>(codes.size()));
    for (char c : codes) {
        const std::u16string_view caracteres = charset::versEchange(static_cast<unsigned char>(c));
        texte.append(QStringView(caracteres.data(), static_cast<qsizetype>(caracteres.size())));
    }
    return texte;
}

std::string versCodes(const QString &texte) {
    std::string codes;
    codes.reserve(static_cast<std::size_t>(texte.size()));
    for (QChar c : texte) {
        // The loop goes by QChar, so a character outside the first plane, held as a surrogate
        // pair, counts as two.
        auto code = charset::depuisUnicode(c.unicode());
        codes.push_back(code ? static_cast<char>(*code) : '?');
    }
    return codes;
}

bool toutAffichable(const QString &texte) {
    for (QChar c : texte)
        if (!charset::depuisUnicode(c.unicode()))
            return false;
    return true;
}

int codeDe(QChar c) {
    // Built once, on the first call, by running the display table backwards: 65,536 entries, one
    // for each QChar value, so the look-up needs no bounds check. Entries start at -1 because 0 is
    // itself a code.
    static const auto table = [] {
        std::array<std::int16_t, 0x10000> t{};
        t.fill(-1);
        for (int code = 0; code < 256; ++code)
            t[charset::versUnicode(static_cast<unsigned char>(code))] =
                static_cast<std::int16_t>(code);
        return t;
    }();
    return table[c.unicode()];
}

QChar glyphe(char code) {
    return QChar(charset::versUnicode(static_cast<unsigned char>(code)));
}

} // namespace quillet
