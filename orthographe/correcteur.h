#pragma once
// The French spell checker: Hunspell with its French dictionary, the
// personal word list and the words ignored for the session. One checker
// serves every thread: each call takes a lock for the words it looks up, so
// a check running in the background never holds the window for long.

#include "dictionnaire.h"
#include "mots.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

class Hunspell;

namespace orthographe {

class Correcteur {
public:
    // Loads the dictionary (none found: every word is accepted) and the
    // personal list kept at `cheminPerso` (empty: the words added are kept
    // for the session only).
    explicit Correcteur(const Dictionnaire &dictionnaire = trouverDictionnaire(),
                        const QString &cheminPerso = {});
    ~Correcteur();
    Correcteur(const Correcteur &) = delete;
    Correcteur &operator=(const Correcteur &) = delete;

    // Whether a dictionary was loaded.
    bool disponible() const;

    // Whether the dictionary, the personal list or the ignored words accept
    // `mot` (Unicode, no tags).
    bool correct(const QString &mot) const;

    // The misspelt words of a line: calculator codes, or the line as the
    // text area shows it. A hyphenated word the dictionary does not know is
    // judged by its parts, and only the wrong parts are returned.
    QList<Mot> fautes(std::string_view ligne) const;
    QList<Mot> fautes(const QString &ligne) const;

    // The misspelt words of a whole text (lines ended by CR LF), positions
    // counted from the start of the text.
    QList<Mot> fautesTexte(std::string_view texte) const;

    // Up to `maximum` replacements for `mot`, best first, each made only of
    // characters the calculator shows (a typographic apostrophe becomes "'",
    // "œ" becomes "oe").
    QStringList suggestions(const QString &mot, int maximum = 5) const;

    // Adds `mot` to the personal list's file, and takes in the words other
    // programs added there meanwhile. Empty on success, else the reason in
    // French (the word is still accepted for the session).
    QString ajouter(const QString &mot);

    // Accepts `mot` until the program ends.
    void ignorer(const QString &mot);

    QString cheminPersonnel() const { return chemin; }
    // Why the personal list found at start will not be added to (French);
    // empty when it will.
    QString problemePersonnel() const { return probleme; }

private:
    bool correctVerrouille(const QString &mot) const;
    bool dansDictionnaire(const QString &mot) const;
    bool accepte(const Mot &mot) const;
    QList<Mot> garderFautes(const QList<Mot> &mots) const;
    QByteArray encoder(const QString &mot, bool &exact) const;
    QString decoder(const std::string &octets) const;

    std::unique_ptr<Hunspell> hunspell;
    bool utf8 = true;
    QString chemin;
    QString probleme;
    QSet<QString> personnels;
    QSet<QString> ignores;
    mutable QHash<QString, bool> memoire;
    mutable QMutex verrou;
};

} // namespace orthographe
