/*
 * Takes a finished PDF apart by text search, just far enough to find its last cross-reference
 * table, catalogue and pages, then appends new objects that hang the bookmarks on those pages. The
 * reading comes first, and whenever a piece is absent or has another shape, the input goes back
 * untouched before anything is built. After that each new object is written at the end of a copy
 * while its offset is noted, and the closing cross-reference table is made from those offsets.
 */
#include "sommaire.h"

#include <QByteArrayList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace exportation {

namespace {

// The last whole number after `cle` in `texte` before `fin`.
std::optional<long long> nombreApres(const QByteArray &texte, const QByteArray &cle,
                                     qsizetype depuis = 0) {
    // The search is textual and stops at the first occurrence of the key at or after `depuis`: in
    // "/Size 42 /Root 5 0 R", the key "/Root" gives 5, the object number of the reference.
    const qsizetype i = texte.indexOf(cle, depuis);
    if (i < 0)
        return std::nullopt;
    qsizetype j = i + cle.size();
    while (j < texte.size() && (texte[j] == ' ' || texte[j] == '\r' || texte[j] == '\n'))
        ++j;
    qsizetype k = j;
    while (k < texte.size() && texte[k] >= '0' && texte[k] <= '9')
        ++k;
    // Nothing is returned when no digit follows the key. Twelve digits at most also keep the value
    // well within a long long.
    if (k == j || k - j > 12)
        return std::nullopt;
    return texte.mid(j, k - j).toLongLong();
}

// A PDF text string: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray chaine(const QString &texte) {
    // Each UTF-16 unit is written high byte first, as the mark FE FF announces, so "A" becomes
    // <FEFF0041>. Hexadecimal spares the parentheses and backslashes of a title from being
    // escaped.
    QByteArray octets("\xFE\xFF", 2);
    for (const QChar c : texte) {
        octets.append(static_cast<char>(c.unicode() >> 8));
        octets.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + octets.toHex() + '>';
}

// Fixed notation, because PDF numbers have no exponent form.
QByteArray reel(double v) {
    return QByteArray::number(v, 'f', 2);
}

// Where each object of the file starts ("N 0 obj" at a line start), found in
// one pass: looking each one up from the start would read the file again
// for every page.
class Objets {
public:
    // Only a reference to the bytes is kept, so the array passed here must outlive this object.
    explicit Objets(const QByteArray &pdf) : pdf_(pdf) {
        const QByteArray marque(" 0 obj");
        for (qsizetype i = pdf.indexOf(marque); i >= 0; i = pdf.indexOf(marque, i + 1)) {
            qsizetype debut = i;
            // Walks back from the mark over the digits before it: for "12 0 obj" at offset 100,
            // the mark is found at 102, `debut` ends at 100, and the body of object 12 is noted as
            // starting at 108.
            while (debut > 0 && pdf[debut - 1] >= '0' && pdf[debut - 1] <= '9' && i - debut < 12)
                --debut;
            // Without digits, or with digits that don't begin a line, the match is text that
            // merely looks like a definition.
            if (debut == i || (debut > 0 && pdf[debut - 1] != '\n' && pdf[debut - 1] != '\r'))
                continue;
            const long long numero = pdf.mid(debut, i - debut).toLongLong();
            // The first definition, as the reading from the start found it.
            places_.try_emplace(numero, i + marque.size());
        }
    }

    // The body of object `numero` (between "obj" and "endobj"), or nothing.
    std::optional<QByteArray> corps(long long numero) const {
        const auto place = places_.find(numero);
        if (place == places_.end())
            return std::nullopt;
        const qsizetype fin = pdf_.indexOf("endobj", place->second);
        if (fin < 0)
            return std::nullopt;
        return pdf_.mid(place->second, fin - place->second).trimmed();
    }

private:
    const QByteArray &pdf_;
    std::unordered_map<long long, qsizetype> places_;
};

// The numbers of the objects "N 0 R" in `texte`.
std::vector<long long> references(const QByteArray &texte) {
    std::vector<long long> numeros;
    const QList<QByteArray> mots = texte.simplified().split(' ');
    // A match uses up three words, two here and one by the loop: "3 0 R 4 0 R" gives 3, then 4.
    // Words that don't form a reference are passed one at a time.
    for (qsizetype k = 0; k + 2 < mots.size(); ++k) {
        bool ok = false;
        const long long n = mots[k].toLongLong(&ok);
        if (ok && mots[k + 1] == "0" && mots[k + 2] == "R") {
            numeros.push_back(n);
            k += 2;
        }
    }
    return numeros;
}

} // namespace

QByteArray ajouterSommaire(const QByteArray &pdf, const std::vector<EntreeSommaire> &entrees) {
    if (entrees.empty())
        return pdf;
    // The last cross-reference and its trailer.
    const qsizetype marqueXref = pdf.lastIndexOf("startxref");
    const auto xref = marqueXref < 0 ? std::nullopt : nombreApres(pdf, "startxref", marqueXref);
    // The offset must lead to a classic table that starts with the word "xref". A file whose
    // cross-reference is a stream fails here and is returned as it came.
    if (!xref || *xref <= 0 || *xref >= pdf.size() || !pdf.mid(*xref).startsWith("xref"))
        return pdf;
    const qsizetype trailer = pdf.indexOf("trailer", *xref);
    if (trailer < 0)
        return pdf;
    const QByteArray queue = pdf.mid(trailer);
    const auto taille = nombreApres(queue, "/Size");
    const auto racine = nombreApres(queue, "/Root");
    const auto info = nombreApres(queue, "/Info");
    // /Info may be absent, and is then left out of the new trailer; the other two are
    // indispensable.
    if (!taille || !racine)
        return pdf;

    // The catalogue, its page tree, the pages in order.
    const Objets objets(pdf);
    // The catalogue is copied later with entries inserted before its final ">>", hence the demand
    // that its body be exactly one dictionary. One that already has an outline is left alone.
    const auto catalogue = objets.corps(*racine);
    if (!catalogue || !catalogue->startsWith("<<") || !catalogue->endsWith(">>") ||
        catalogue->contains("/Outlines"))
        return pdf;
    const auto arbre = nombreApres(*catalogue, "/Pages");
    const auto noeud = arbre ? objets.corps(*arbre) : std::nullopt;
    if (!noeud)
        return pdf;
    const qsizetype kids = noeud->indexOf("/Kids");
    const qsizetype ouvrant = noeud->indexOf('[', kids);
    const qsizetype fermant = noeud->indexOf(']', ouvrant);
    // The three searches are tested together: a failed one passes -1 to the next, which Qt reads
    // as a position counted from the end, so this is harmless until the test.
    if (kids < 0 || ouvrant < 0 || fermant < 0)
        return pdf;
    const std::vector<long long> pages = references(noeud->mid(ouvrant + 1, fermant - ouvrant - 1));
    std::vector<double> hauteurs;
    for (const long long page : pages) {
        const auto corps = objets.corps(page);
        if (!corps || corps->contains("/Kids"))
            return pdf; // a nested page tree: not the writer's
        const qsizetype boite = corps->indexOf("/MediaBox");
        const qsizetype debut = corps->indexOf('[', boite);
        const qsizetype fin = corps->indexOf(']', debut);
        const QList<QByteArray> nombres =
            boite < 0 || debut < 0 || fin < 0
                ? QList<QByteArray>{}
                : corps->mid(debut + 1, fin - debut - 1).simplified().split(' ');
        // The fourth number of the box is the page's top edge: [0 0 595 842] gives 842. A page
        // that has no box of its own gives no height, and the whole file is then returned
        // unchanged.
        bool ok = nombres.size() == 4;
        const double haut = ok ? nombres[3].toDouble(&ok) : 0;
        if (!ok)
            return pdf;
        hauteurs.push_back(haut);
    }

    // The new objects: the outline, its entries, the catalogue again.
    QByteArray suite = pdf;
    if (!suite.endsWith('\n'))
        suite += '\n';
    // /Size is one more than the highest object number in use, so it is the first free number.
    const long long premier = *taille;
    std::vector<std::pair<long long, qsizetype>> places;
    auto ajouter = [&](long long numero, const QByteArray &corps) {
        // The offset is noted before the object is appended: it is where "N 0 obj" will begin.
        places.emplace_back(numero, suite.size());
        suite += QByteArray::number(numero) + " 0 obj\n" + corps + "\nendobj\n";
    };
    // Entries for pages that don't exist are dropped before any numbering, since the links between
    // neighbours rely on consecutive numbers.
    std::vector<EntreeSommaire> valides;
    for (const EntreeSommaire &e : entrees) {
        if (e.page >= 0 && static_cast<std::size_t>(e.page) < pages.size())
            valides.push_back(e);
    }
    if (valides.empty())
        return pdf;
    const auto n = static_cast<long long>(valides.size());
    ajouter(premier, "<< /Type /Outlines /First " + QByteArray::number(premier + 1) +
                         " 0 R /Last " + QByteArray::number(premier + n) + " 0 R /Count " +
                         QByteArray::number(n) + " >>");
    // Entry k is object premier + 1 + k. With /Size 40 and three entries, the outline is 40 and
    // the entries are 41 to 43; entry 1 (42) has 41 before it and 43 after it.
    for (long long k = 0; k < n; ++k) {
        const EntreeSommaire &e = valides[static_cast<std::size_t>(k)];
        const auto page = static_cast<std::size_t>(e.page);
        QByteArray corps =
            "<< /Title " + chaine(e.titre) + " /Parent " + QByteArray::number(premier) + " 0 R";
        if (k > 0)
            corps += " /Prev " + QByteArray::number(premier + k) + " 0 R";
        if (k + 1 < n)
            corps += " /Next " + QByteArray::number(premier + k + 2) + " 0 R";
        // PDF heights go up from the bottom edge while `y` goes down from the top: 100 on a page
        // 842 high becomes 742.00. The null keeps the reader's current zoom.
        corps += " /Dest [" + QByteArray::number(pages[page]) + " 0 R /XYZ 0 " +
                 reel(std::clamp(hauteurs[page] - e.y, 0.0, hauteurs[page])) + " null] >>";
        ajouter(premier + 1 + k, corps);
    }
    // The catalogue is written again under its own number. The newer cross-reference takes
    // precedence, so readers find this copy and not the first.
    QByteArray nouveau = catalogue->left(catalogue->size() - 2).trimmed();
    nouveau += " /Outlines " + QByteArray::number(premier) + " 0 R /PageMode /UseOutlines >>";
    ajouter(*racine, nouveau);

    // The cross-reference of the update: one subsection a run of numbers.
    std::sort(places.begin(), places.end());
    const qsizetype debutXref = suite.size();
    suite += "xref\n";
    // Numbers that follow each other share a subsection: a catalogue numbered 1 with new objects
    // 40 to 43 gives the headers "1 1" and "40 4".
    for (std::size_t i = 0; i < places.size();) {
        std::size_t j = i + 1;
        while (j < places.size() && places[j].first == places[j - 1].first + 1)
            ++j;
        suite +=
            QByteArray::number(places[i].first) + ' ' + QByteArray::number(qsizetype(j - i)) + '\n';
        for (std::size_t k = i; k < j; ++k) {
            // Each line must be exactly 20 bytes, the space before the line end included, because
            // readers compute the place of an entry from its rank.
            char ligne[24];
            std::snprintf(ligne, sizeof ligne, "%010lld 00000 n \n",
                          static_cast<long long>(places[k].second));
            suite += ligne;
        }
        i = j;
    }
    // /Size now counts the new objects (44 in the example of 40 to 43), and /Prev leads to the
    // former table, where all the objects not rewritten are still found.
    suite += "trailer\n<< /Size " + QByteArray::number(premier + n + 1) + " /Root " +
             QByteArray::number(*racine) + " 0 R";
    if (info)
        suite += " /Info " + QByteArray::number(*info) + " 0 R";
    suite += " /Prev " + QByteArray::number(*xref) + " >>\nstartxref\n" +
             QByteArray::number(debutXref) + "\n%%EOF\n";
    return suite;
}

} // namespace exportation
