/*
 * Decides which words are misspelt and proposes replacements, by putting two in-memory word sets
 * and a cache of verdicts in front of Hunspell. A line is split by motsDeLigne and filtered by
 * garderFautes, which takes the lock anew for each word; fautesTexte repeats this line by line and
 * shifts the positions. The lock guards the sets, the cache and the spell and suggest calls. The
 * dictionary pointer, the encoding flag and the path are set in the constructor and then only
 * read, so they are used without it.
 */
#include "correcteur.h"

#include "motsperso.h"

#include "charset/display.h"

#include <QFile>
#include <QMutexLocker>

#include <hunspell/hunspell.hxx>

namespace orthographe {

namespace {

// The encoding an .aff file declares ("SET UTF-8", "SET ISO8859-1"...): UTF-8
// or not. Hunspell's French dictionaries are in one of UTF-8 and ISO-8859-1
// (or -15, the same for the letters French uses but œ).
bool declareUtf8(const char *nom) {
    // Case, hyphens and underscores are dropped before comparing, so "utf-8" and "UTF_8" both
    // match; a null name counts as not UTF-8.
    QByteArray n = QByteArray(nom ? nom : "").toUpper();
    n.replace('-', "").replace('_', "");
    return n == "UTF8";
}

// Words longer than this are no words; Hunspell refuses them anyway.
constexpr qsizetype LongueurMax = 100;

// The same word with "oe" written "œ", as the dictionary spells it (the
// calculator has no "œ"); the word itself when it holds none.
QString avecOeLie(const QString &mot) {
    QString lie = mot;
    lie.replace(QStringLiteral("oe"), QStringLiteral("œ"));
    lie.replace(QStringLiteral("Oe"), QStringLiteral("Œ"));
    lie.replace(QStringLiteral("OE"), QStringLiteral("Œ"));
    return lie;
}

// A suggestion in the characters the calculator shows, or empty when it
// needs another one.
QString pourCalculatrice(QString mot) {
    mot.replace(u'\u2019', u'\'');
    mot.replace(QStringLiteral("œ"), QStringLiteral("oe"));
    mot.replace(QStringLiteral("Œ"), QStringLiteral("Oe"));
    // Runs after the replacements above, so an apostrophe or ligature that has a plain spelling
    // does not cost the whole suggestion.
    for (const QChar c : mot) {
        if (!charset::depuisUnicode(c.unicode()))
            return {};
    }
    return mot;
}

} // namespace

Correcteur::Correcteur(const Dictionnaire &dictionnaire, const QString &cheminPerso)
    : chemin(cheminPerso) {
    if (dictionnaire.trouve()) {
        const QByteArray aff = QFile::encodeName(dictionnaire.affixes);
        const QByteArray dic = QFile::encodeName(dictionnaire.mots);
        hunspell = std::make_unique<Hunspell>(aff.constData(), dic.constData());
        // This flag steers both encoder and decoder, so it must match the loaded dictionary, or
        // accented letters would be garbled in both directions.
        utf8 = declareUtf8(hunspell->get_dic_encoding());
    }
    if (!chemin.isEmpty()) {
        ListePersonnelle liste = lireListePersonnelle(chemin);
        personnels = std::move(liste.mots);
        probleme = std::move(liste.probleme);
    }
}

// Defined here, where Hunspell is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Correcteur::~Correcteur() = default;

bool Correcteur::disponible() const {
    return hunspell != nullptr;
}

QByteArray Correcteur::encoder(const QString &mot, bool &exact) const {
    exact = true;
    if (utf8)
        return mot.toUtf8();
    QByteArray octets;
    octets.reserve(mot.size());
    for (const QChar c : mot) {
        if (c.unicode() > 0xFF) {
            // The '?' keeps the length but is not the word any more: dansDictionnaire rejects such
            // a word without asking Hunspell, while suggestions sends it all the same.
            exact = false;
            octets += '?';
        } else {
            octets += static_cast<char>(c.unicode());
        }
    }
    return octets;
}

QString Correcteur::decoder(const std::string &octets) const {
    if (utf8)
        return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
    return QString::fromLatin1(octets.data(), static_cast<qsizetype>(octets.size()));
}

// Needs a loaded dictionary and the lock already held.
bool Correcteur::dansDictionnaire(const QString &mot) const {
    bool exact = true;
    const QByteArray octets = encoder(mot, exact);
    return exact && hunspell->spell(octets.toStdString());
}

// The caller must hold the lock. Empty and overlong words are accepted, as are all words when
// there is no dictionary.
bool Correcteur::correctVerrouille(const QString &mot) const {
    if (!hunspell || mot.isEmpty() || mot.size() > LongueurMax)
        return true;
    const QString minuscules = mot.toLower();
    // Looked up before the cache, so a word once remembered as wrong is accepted as soon as it is
    // added or ignored, with no need to clear the cache. A listed "bonjour" also covers "Bonjour",
    // but a listed "Paris" does not cover "paris".
    if (personnels.contains(mot) || personnels.contains(minuscules) || ignores.contains(mot) ||
        ignores.contains(minuscules))
        return true;
    if (const auto connu = memoire.constFind(mot); connu != memoire.constEnd())
        return *connu;
    bool juste = dansDictionnaire(mot);
    if (!juste) {
        const QString lie = avecOeLie(mot);
        juste = lie != mot && dansDictionnaire(lie);
    }
    // The words of one text are few: the memory stays small, but a long
    // session of typing should not grow it without end.
    if (memoire.size() > 200000)
        memoire.clear();
    memoire.insert(mot, juste);
    return juste;
}

bool Correcteur::correct(const QString &mot) const {
    QMutexLocker verrouille(&verrou);
    return correctVerrouille(mot);
}

bool Correcteur::accepte(const Mot &mot) const {
    return correct(mot.texte);
}

// Must be called without the lock, since accepte takes it for each word and QMutex is not
// recursive by default.
QList<Mot> Correcteur::garderFautes(const QList<Mot> &mots) const {
    QList<Mot> resultat;
    if (!hunspell)
        return resultat;
    for (const Mot &mot : mots) {
        if (accepte(mot))
            continue;
        if (!mot.texte.contains(u'-')) {
            resultat.append(mot);
            continue;
        }
        // If every part is accepted, the compound is not reported at all, even though the
        // dictionary does not know it as a whole.
        for (const Mot &partie : mot.parties) {
            if (!accepte(partie))
                resultat.append(partie);
        }
    }
    return resultat;
}

QList<Mot> Correcteur::fautes(std::string_view ligne) const {
    return hunspell ? garderFautes(motsDeLigne(ligne)) : QList<Mot>{};
}

QList<Mot> Correcteur::fautes(const QString &ligne) const {
    return hunspell ? garderFautes(motsDeLigne(ligne)) : QList<Mot>{};
}

QList<Mot> Correcteur::fautesTexte(std::string_view texte) const {
    QList<Mot> resultat;
    std::size_t debut = 0;
    // With <=, an empty text or the end after a final line feed gives one more empty line, which
    // holds no words; the step to fin + 1 then ends the loop.
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        std::size_t finLigne = fin;
        if (finLigne > debut && texte[finLigne - 1] == '\r')
            --finLigne;
        for (Mot mot : fautes(texte.substr(debut, finLigne - debut))) {
            // Word positions count from the line's start. In "ab\r\ncd" the second line starts at
            // 4, so a word at 0 there moves to 4, and its parts must move with it.
            mot.position += static_cast<qsizetype>(debut);
            for (Mot &partie : mot.parties)
                partie.position += static_cast<qsizetype>(debut);
            resultat.append(std::move(mot));
        }
        debut = fin + 1;
    }
    return resultat;
}

QStringList Correcteur::suggestions(const QString &mot, int maximum) const {
    QStringList resultat;
    if (!hunspell || mot.isEmpty() || mot.size() > LongueurMax)
        return resultat;
    std::vector<std::string> proposes;
    {
        // Held only for the Hunspell call; the conversion and filtering below work on local data.
        QMutexLocker verrouille(&verrou);
        bool exact = true;
        proposes = hunspell->suggest(encoder(avecOeLie(mot), exact).toStdString());
    }
    for (const std::string &propose : proposes) {
        const QString s = pourCalculatrice(decoder(propose));
        // Conversion can make proposals equal to each other or to the word itself: "cœur" becomes
        // "coeur".
        if (!s.isEmpty() && s != mot && !resultat.contains(s))
            resultat.append(s);
        if (resultat.size() >= maximum)
            break;
    }
    return resultat;
}

QString Correcteur::ajouter(const QString &mot) {
    {
        QMutexLocker verrouille(&verrou);
        // Inserted before the file is touched, so the word counts even if writing fails. The lock
        // is released during the file access, so checks in other threads need not wait for the
        // disk.
        personnels.insert(mot);
    }
    if (chemin.isEmpty())
        return {};
    // The list as it is now: other windows' words count here too.
    AjoutPersonnel ajout = ajouterMotPersonnel(chemin, mot);
    QMutexLocker verrouille(&verrou);
    personnels.unite(ajout.mots);
    return ajout.raison;
}

void Correcteur::ignorer(const QString &mot) {
    QMutexLocker verrouille(&verrou);
    ignores.insert(mot);
}

} // namespace orthographe
