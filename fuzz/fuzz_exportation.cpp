// Arbitrary calculator text (code 0 left out, lone CR and LF paired, as a
// document holds it) read as blocks and written as an HTML page: the reading
// ends, every block lies in the text and in order, and the page is one
// standalone document that names no resource.

#include "exportation/html.h"
#include "exportation/structure.h"
#include "verifier.h"

#include <cstdint>
#include <string>

namespace {

bool espace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Whether an element of `page` is named `element` or carries the attribute
// `attribut` (both in lower case), by the tags themselves: the page escapes
// the text's "<", so a text such as "a src=b" or "<link" is no tag.
bool elementOuAttribut(const QString &page, QStringView element, QStringView attribut) {
    const qsizetype n = page.size();
    for (qsizetype i = page.indexOf(u'<'); i >= 0 && i < n; i = page.indexOf(u'<', i)) {
        ++i;
        if (i < n && (page[i] == u'!' || page[i] == u'/' || page[i] == u'?')) {
            const qsizetype fin = QStringView(page).mid(i).startsWith(u"!--")
                                      ? page.indexOf(QStringLiteral("-->"), i)
                                      : page.indexOf(u'>', i);
            if (fin < 0)
                return false;
            i = fin;
            continue;
        }
        qsizetype debut = i;
        while (i < n && !espace(page[i]) && page[i] != u'>' && page[i] != u'/')
            ++i;
        if (QStringView(page).mid(debut, i - debut).compare(element, Qt::CaseInsensitive) == 0)
            return true;
        // The attributes, up to the tag's end; a quoted value may hold ">".
        while (i < n && page[i] != u'>') {
            if (espace(page[i]) || page[i] == u'/') {
                ++i;
                continue;
            }
            debut = i;
            while (i < n && !espace(page[i]) && page[i] != u'=' && page[i] != u'>' &&
                   page[i] != u'/')
                ++i;
            if (QStringView(page).mid(debut, i - debut).compare(attribut, Qt::CaseInsensitive) == 0)
                return true;
            while (i < n && espace(page[i]))
                ++i;
            if (i < n && page[i] == u'=') {
                ++i;
                while (i < n && espace(page[i]))
                    ++i;
                if (i < n && (page[i] == u'"' || page[i] == u'\'')) {
                    const qsizetype fin = page.indexOf(page[i], i + 1);
                    if (fin < 0)
                        return false;
                    i = fin + 1;
                } else {
                    while (i < n && !espace(page[i]) && page[i] != u'>')
                        ++i;
                }
            }
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    std::string texte;
    texte.reserve(taille * 2);
    for (std::size_t i = 0; i < taille; ++i) {
        const char c = static_cast<char>(donnees[i]);
        if (c == '\0')
            continue;
        if (c == '\r' || c == '\n') {
            texte += "\r\n";
            continue;
        }
        texte += c;
    }
    const auto blocs = exportation::structure(texte);
    std::size_t precedente = 0;
    for (const auto &bloc : blocs) {
        VERIFIER(bloc.position <= texte.size());
        VERIFIER(bloc.position >= precedente);
        precedente = bloc.position;
    }
    const QString page = exportation::html(blocs, QStringLiteral("fuzz"));
    VERIFIER(page.startsWith(QStringLiteral("<!DOCTYPE html>"), Qt::CaseInsensitive));
    VERIFIER(!elementOuAttribut(page, u"link", u"src"));
    return 0;
}
