#include "affichage.h"

#include "charset/display.h"

QString versAffichage(std::string_view codes) {
    QString texte;
    texte.reserve(static_cast<qsizetype>(codes.size()));
    for (char c : codes)
        texte.append(QChar(charset::versUnicode(static_cast<unsigned char>(c))));
    return texte;
}

std::string versCodes(const QString &texte) {
    std::string codes;
    codes.reserve(static_cast<std::size_t>(texte.size()));
    for (QChar c : texte) {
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
