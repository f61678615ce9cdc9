/*
 * Keeps a user's own words in a plain text file and hands them back as a set. One internal reader
 * serves both public lookups and the addition, and returns the raw bytes beside the words because
 * the addition must know how the file ends. An addition makes the folder, takes the lock, reads
 * the list afresh, and appends only if the reading met no problem. Trouble comes back as a French
 * sentence, while the words that could be read stay usable.
 */
#include "motsperso.h"

#include "calcfile/disque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>
#include <QThread>

#include <chrono>

#include <filesystem>
#include <string>

namespace orthographe {

namespace {

// How long an addition waits for another window's to end.
constexpr auto AttenteVerrou = std::chrono::seconds(5);

// Takes the lock, trying again every few milliseconds while another holder
// has it: an addition holds it for a moment only (QLockFile's own wait
// doubles its pauses up to seconds).
bool prendre(QLockFile &verrou) {
    const auto limite = std::chrono::steady_clock::now() + AttenteVerrou;
    // tryLock(0) returns at once, so the pause below sets the pace. An error other than "held by
    // someone else" ends the wait immediately, as waiting would not cure it; the caller reads
    // error() to tell the two apart.
    while (!verrou.tryLock(0)) {
        if (verrou.error() != QLockFile::LockFailedError ||
            std::chrono::steady_clock::now() > limite)
            return false;
        QThread::msleep(5);
    }
    return true;
}

std::filesystem::path cheminFichier(const QString &chemin) {
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
}

QString nomAffiche(const QString &chemin) {
    return QStringLiteral("« ") + QDir::toNativeSeparators(chemin) + QStringLiteral(" »");
}

// `pourquoi` carries its own leading space and continues the sentence after the file name. A
// non-empty text from here also makes ajouterMotPersonnel refuse to write.
QString laisseTelQuel(const QString &chemin, const QString &pourquoi) {
    return QStringLiteral("Le dictionnaire personnel ") + nomAffiche(chemin) + pourquoi +
           QStringLiteral(" : il est laissé tel quel, et les mots ajoutés ne valent que pour "
                          "cette session.");
}

QString impossibleEcrire(const QString &chemin, const QString &raison) {
    return QStringLiteral("Impossible d'écrire le dictionnaire personnel ") + nomAffiche(chemin) +
           QStringLiteral(" : ") + raison;
}

// The list's bytes (at most one byte over the bound) and the words in them.
struct Lecture {
    bool existe = false;
    // Kept raw because the trimmed words no longer tell whether the last line ended with a
    // newline.
    std::string octets;
    ListePersonnelle liste;
};

Lecture lire(const QString &chemin) {
    Lecture lecture;
    const std::filesystem::path fichier = cheminFichier(chemin);
    std::error_code erreur;
    // A link to nothing is no list yet: the first word makes its file.
    if (!std::filesystem::exists(std::filesystem::status(fichier, erreur)))
        return lecture;
    lecture.existe = true;
    std::string raison;
    // Asking for one byte over the bound tells a list of exactly 4194304 bytes, which is accepted,
    // from a longer one.
    std::optional<std::string> octets =
        calcfile::lireFichier(fichier, std::size_t(LimiteMotsPersonnels) + 1, &raison);
    if (!octets) {
        lecture.liste.probleme =
            laisseTelQuel(chemin, QStringLiteral(" ne peut pas être lu (") +
                                      QString::fromStdString(raison) + QLatin1Char(')'));
        return lecture;
    }
    lecture.octets = std::move(*octets);
    std::string_view vus = lecture.octets;
    // Cutting at the last newline also keeps a character split by the bound from failing the UTF-8
    // check below: "abc\nde" becomes "abc". Without a newline nothing is kept.
    if (vus.size() > std::size_t(LimiteMotsPersonnels)) {
        lecture.liste.probleme = laisseTelQuel(
            chemin, QStringLiteral(" dépasse %1 Mio").arg(LimiteMotsPersonnels >> 20));
        // Its last line read may be cut.
        vus = vus.substr(0, vus.rfind('\n') == std::string_view::npos ? 0 : vus.rfind('\n'));
    }
    // Most lists are UTF-8 throughout: decoded at once. Another is taken
    // line by line, to keep the lines that are.
    QStringDecoder toutUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must be QString, not auto: the decoder works only when its result is converted, and
    // hasError() means nothing before that. Stateless makes a sequence cut short at the end an
    // error too.
    const QString tout = toutUtf8(QByteArrayView(vus));
    if (!toutUtf8.hasError()) {
        for (const QStringView ligne : QStringView(tout).split(u'\n')) {
            // Trimming also takes off the '\r' of a file with Windows line ends.
            const QStringView mot = ligne.trimmed();
            if (!mot.isEmpty())
                lecture.liste.mots.insert(mot.toString());
        }
        return lecture;
    }
    bool autreCodage = false;
    std::size_t debut = 0;
    while (debut < vus.size()) {
        std::size_t fin = vus.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = vus.size();
        const std::string_view ligne = vus.substr(debut, fin - debut);
        debut = fin + 1;
        // A new decoder for each line, so that one bad line does not condemn the next ones.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString mot = QString(utf8(QByteArrayView(ligne))).trimmed();
        if (utf8.hasError()) {
            autreCodage = true;
            continue;
        }
        if (!mot.isEmpty())
            lecture.liste.mots.insert(mot);
    }
    // The message about the length, if set, wins over this one.
    if (autreCodage && lecture.liste.probleme.isEmpty())
        lecture.liste.probleme = laisseTelQuel(chemin, QStringLiteral(" n'est pas en UTF-8"));
    return lecture;
}

} // namespace

QString cheminMotsPersonnels(const QString &fichierReglages) {
    return QFileInfo(fichierReglages).dir().filePath(QStringLiteral("dictionnaire-personnel.txt"));
}

ListePersonnelle lireListePersonnelle(const QString &chemin) {
    return lire(chemin).liste;
}

QSet<QString> lireMotsPersonnels(const QString &chemin) {
    return lire(chemin).liste.mots;
}

AjoutPersonnel ajouterMotPersonnel(const QString &chemin, const QString &mot) {
    AjoutPersonnel ajout;
    // Put in first, so that every return below, failures included, gives the word for this
    // session.
    ajout.mots.insert(mot);
    // The folder comes before the lock, whose file lies in it.
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (!QDir().mkpath(dossier)) {
        ajout.raison =
            impossibleEcrire(chemin, QStringLiteral("le dossier %1 ne peut pas être créé.")
                                         .arg(nomAffiche(QDir::toNativeSeparators(dossier))));
        return ajout;
    }
    // Beside the list, removed when done; one left by a program that died is
    // taken over.
    QLockFile verrou(chemin + QStringLiteral(".verrou"));
    if (!prendre(verrou)) {
        ajout.raison =
            verrou.error() == QLockFile::LockFailedError
                ? QStringLiteral("Le dictionnaire personnel ") + nomAffiche(chemin) +
                      QStringLiteral(" est en cours d'écriture par un autre programme : « ") + mot +
                      QStringLiteral(" » n'y est pas ajouté, il vaut pour cette session.")
                : impossibleEcrire(chemin, QStringLiteral("le verrou à côté de lui ne peut pas "
                                                          "être posé."));
        return ajout;
    }
    // Read only once the lock is held: a word added by another window just before is then seen,
    // and not written twice.
    const Lecture lecture = lire(chemin);
    ajout.mots.unite(lecture.liste.mots);
    if (!lecture.liste.probleme.isEmpty()) {
        ajout.raison = lecture.liste.probleme;
        return ajout;
    }
    if (lecture.liste.mots.contains(mot))
        return ajout;
    std::string ligne = mot.toUtf8().toStdString() + '\n';
    // After a list ending in "chat" without a newline, "chien" is written as "\nchien\n";
    // otherwise the two would merge into "chatchien". The test for empty comes first, as back()
    // needs a character.
    if (!lecture.octets.empty() && lecture.octets.back() != '\n')
        ligne.insert(ligne.begin(), '\n');
    const std::string raison = calcfile::ajouterAuFichier(cheminFichier(chemin), ligne);
    if (!raison.empty())
        ajout.raison = impossibleEcrire(chemin, QString::fromStdString(raison));
    return ajout;
}

} // namespace orthographe
