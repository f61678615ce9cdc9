/*
 * Keeps a window's text in a checksummed copy beside a lock file, and at start-up sorts the copies
 * found there by whether their lock is free and whether they parse. enregistrer takes the lock
 * before its first write, and the object holds it until it is destroyed. orphelines gathers
 * identifiers from copies and locks alike, tries each lock, reads the copy with lireCopie and lets
 * decisionPour choose what follows. A copy it returns carries its lock, which supprimer or laisser
 * then releases. formeCopie and lireCopie must keep the same field order, since the reader looks
 * only at the next line.
 */
#include "editor/document/recuperation.h"

#include "editor/document/chemins.h"

#include "calcfile/disque.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <map>
#include <system_error>

#include <cerrno>
#include <signal.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

// A copy: its first line, then one line a field in this order, then the text.
//   type 1 / forme 1 / chemin %2Fhome... / titre ... / dossier main /
//   variable untitled / empreinte 1 2049 1234 95 1700000000 0 /
//   texte <length> <SHA-256 of the text in hex>
constexpr std::string_view Signature = "Quillet : copie de r\xC3\xA9"
                                       "cup\xC3\xA9ration 1\n";

// A copy and its lock share an identifier and differ only in the extension, which is how
// orphelines pairs them. A name set aside ends in neither of the first two, so later starts pass
// over it.
const QString ExtensionCopie = QStringLiteral(".copie");
const QString ExtensionVerrou = QStringLiteral(".verrou");
const QString ExtensionEndommagee = QStringLiteral(".endommagee");

// The digest comes out as 64 lowercase hex digits; lireCopie compares it as text, so the case
// matters.
std::string empreinteTexte(std::string_view texte) {
    return QCryptographicHash::hash(QByteArrayView(texte.data(), qsizetype(texte.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Percent encoding leaves no space or line feed in the value, so a title or path that holds one
// still fits on its line: "a b" is written "a%20b".
std::string encoder(const QByteArray &octets) {
    return octets.toPercentEncoding().toStdString();
}

// `valeur` must hold no line feed: the reader ends the field at the first one.
std::string ligne(std::string_view cle, const std::string &valeur) {
    return std::string(cle) + ' ' + valeur + '\n';
}

// Reads the copy's fields one line after another.
class Lecteur {
public:
    // Keeps a view and copies nothing: the bytes must outlive the reader and every value champ
    // returns.
    explicit Lecteur(std::string_view octets) : reste_(octets) {}

    // The value of the next line, which must be the field `cle`.
    std::optional<std::string_view> champ(std::string_view cle) {
        const std::size_t fin = reste_.find('\n');
        if (fin == std::string_view::npos)
            return std::nullopt;
        const std::string_view ligne = reste_.substr(0, fin);
        // The key must be followed by a space, so "textes 3" is not taken for the field "texte",
        // while "titre " passes with an empty value. On a mismatch nothing is consumed, which lets
        // lireCopie try the optional "fins" and then read "chemin" from the same line.
        if (ligne.size() <= cle.size() || ligne.substr(0, cle.size()) != cle ||
            ligne[cle.size()] != ' ')
            return std::nullopt;
        reste_.remove_prefix(fin + 1);
        return ligne.substr(cle.size() + 1);
    }

    std::optional<QByteArray> octets(std::string_view cle) {
        const auto valeur = champ(cle);
        if (!valeur)
            return std::nullopt;
        return QByteArray::fromPercentEncoding(
            QByteArray(valeur->data(), qsizetype(valeur->size())));
    }

    std::string_view reste() const { return reste_; }
    void sauter(std::size_t n) { reste_.remove_prefix(n); }

private:
    // What is still unread: once the last field is taken, exactly the document's text.
    std::string_view reste_;
};

// A whole number, every character of `texte` read.
template <class T> bool nombre(std::string_view texte, T &valeur) {
    const char *fin = texte.data() + texte.size();
    const auto [apres, erreur] = std::from_chars(texte.data(), fin, valeur);
    // "12x" stops before the x and a number too large for T sets erreur; both are refused. So are
    // a leading space and a plus sign, which from_chars does not accept.
    return erreur == std::errc{} && apres == fin && !texte.empty();
}

// The words of a field, separated by single spaces.
std::vector<std::string_view> mots(std::string_view texte) {
    std::vector<std::string_view> liste;
    for (;;) {
        const std::size_t espace = texte.find(' ');
        // For the last word espace is npos and substr takes all that remains. Two spaces in a row
        // give an empty word, so a doubled space changes the count that lireCopie checks.
        liste.push_back(texte.substr(0, espace));
        if (espace == std::string_view::npos)
            return liste;
        texte.remove_prefix(espace + 1);
    }
}

fs::path cheminSysteme(const QString &chemin) {
    return fs::path(octetsDuChemin(chemin));
}

bool present(const QString &chemin) {
    std::error_code erreur;
    // The link itself is examined, not its target, so a broken link counts as present. An error
    // while asking counts as absent.
    return fs::symlink_status(cheminSysteme(chemin), erreur).type() != fs::file_type::not_found &&
           !erreur;
}

// The process id separates windows of different running processes, the time separates a process
// from an earlier one with the same id, and the counter separates objects made within the same
// millisecond.
QString identifiantNeuf() {
    static std::atomic<int> compteur{0};
    return QStringLiteral("%1-%2-%3")
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(compteur++);
}

// Only builds the lock object: the caller decides whether to take it or merely read it.
std::shared_ptr<QLockFile> verrouDe(const QString &chemin) {
    auto verrou = std::make_shared<QLockFile>(chemin);
    // Only a window that is gone lets its lock go, however long it ran.
    verrou->setStaleLockTime(0);
    return verrou;
}

// Whether a file can be made and written in `dossier`: not when the folder
// is read-only or its disk full.
bool dossierInscriptible(const QString &dossier) {
    QTemporaryFile sonde(dossier + QStringLiteral("/sonde-XXXXXX"));
    // The flush matters: the byte written may sit in the buffer, and a full disk would show only
    // later. The probe file is removed when sonde is destroyed.
    return sonde.open() && sonde.write("x", 1) == 1 && sonde.flush();
}

// Whether the window named in a lock still runs, read without taking the
// lock (the folder takes no file): one of another machine is taken as
// running, a lock that names nothing as left behind.
bool fenetreVivante(const QLockFile &verrou) {
    qint64 pid = 0;
    QString machine;
    QString programme;
    if (!verrou.getLockInfo(&pid, &machine, &programme) || pid <= 0)
        return false;
    if (!machine.isEmpty() && machine != QSysInfo::machineHostName())
        return true;
    // Signal 0 sends nothing and only asks whether the process exists. EPERM means that it does
    // but belongs to another user, so it counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// A lock whose first line names no process: cut short by a power cut before
// its window wrote it out. QLockFile would take it for a running window's for
// ever; no window runs with it. (A lock a few seconds old: one being made
// now is not yet written.)
bool verrouIllisible(const QString &chemin) {
    std::error_code erreur;
    // A link, a folder or a missing file is never judged unreadable, so orphelines does not remove
    // it on this ground.
    if (!fs::is_regular_file(fs::symlink_status(cheminSysteme(chemin), erreur)) ||
        QFileInfo(chemin).lastModified().secsTo(QDateTime::currentDateTime()) < 10)
        return false;
    const auto octets = calcfile::lireFichier(cheminSysteme(chemin), 4096);
    if (!octets)
        return false;
    // Without a line feed the whole content is the first line. An empty lock thus gives an empty
    // line, which nombre refuses, and the lock is judged unreadable; "1234" followed by other
    // lines is kept.
    const std::string_view premiere = std::string_view(*octets).substr(0, octets->find('\n'));
    long long pid = 0;
    return !nombre(premiere, pid) || pid <= 0;
}

// The name a damaged copy is set aside under: "<id>.endommagee", or with a
// number when that one is taken.
QString nomMisDeCote(const QString &dossier, const QString &identifiant) {
    // The names tried are "<id>.endommagee", "<id>-2.endommagee", "<id>-3.endommagee" and so on. A
    // free one is needed because the rename in orphelines would replace an existing file, and with
    // it an earlier damaged copy.
    QString chemin = dossier + '/' + identifiant + ExtensionEndommagee;
    for (int n = 2; present(chemin); ++n)
        chemin = dossier + '/' + identifiant + '-' + QString::number(n) + ExtensionEndommagee;
    return chemin;
}

} // namespace

std::string formeCopie(const TexteRecupere &texte) {
    const FichierCourant &f = texte.fichier;
    const calcfile::Empreinte &e = f.empreinte;
    std::string octets(Signature);
    // The enumerations are stored as their numbers, so renumbering their values would change the
    // meaning of copies already on disk.
    octets += ligne("type", std::to_string(int(f.typeFichier)));
    octets += ligne("forme", std::to_string(int(f.forme)));
    octets += ligne("fins", std::to_string(int(f.fins)));
    const std::string chemin = octetsDuChemin(f.chemin);
    octets += ligne("chemin", encoder(QByteArray(chemin.data(), qsizetype(chemin.size()))));
    octets += ligne("titre", encoder(f.titre.toUtf8()));
    octets += ligne("dossier", encoder(f.nomDossier.toUtf8()));
    octets += ligne("variable", encoder(f.nomVariable.toUtf8()));
    octets += ligne("empreinte",
                    std::to_string(int(e.existe)) + ' ' + std::to_string(e.peripherique) + ' ' +
                        std::to_string(e.inode) + ' ' + std::to_string(e.taille) + ' ' +
                        std::to_string(e.secondes) + ' ' + std::to_string(e.nanosecondes));
    // The text comes last and unencoded, so it may hold any byte, line feeds included. Its length
    // in bytes and its digest stand before it: "abc" is announced as "texte 3" and its digest.
    octets +=
        ligne("texte", std::to_string(texte.texte.size()) + ' ' + empreinteTexte(texte.texte));
    octets += texte.texte;
    return octets;
}

std::optional<TexteRecupere> lireCopie(std::string_view octets, QString *raison) {
    // Gives each failure the same exit: the reason is stored if the caller wants one, and nothing
    // is returned, even when some fields were already read.
    auto refus = [raison](const QString &pourquoi) -> std::optional<TexteRecupere> {
        if (raison)
            *raison = pourquoi;
        return std::nullopt;
    };
    if (!octets.starts_with(Signature))
        return refus(QStringLiteral("ce n'est pas une copie de récupération de Quillet"));
    Lecteur lecteur(octets.substr(Signature.size()));
    const QString abimee = QStringLiteral("copie abîmée");

    TexteRecupere copie;
    FichierCourant &f = copie.fichier;
    int type = 0;
    int forme = 0;
    const auto champType = lecteur.champ("type");
    // The range is tested on the plain integer before the cast, so a number outside it never
    // becomes an enumeration value.
    if (!champType || !nombre(*champType, type) || type < int(calcfile::TypeFichier::TI89) ||
        type > int(calcfile::TypeFichier::V200))
        return refus(abimee);
    f.typeFichier = calcfile::TypeFichier(type);
    const auto champForme = lecteur.champ("forme");
    if (!champForme || !nombre(*champForme, forme) || forme < int(calcfile::FormeTexte::Octets) ||
        forme > int(calcfile::FormeTexte::Utf8Bom))
        return refus(abimee);
    f.forme = calcfile::FormeTexte(forme);
    // Copies of earlier versions say nothing of the line ends: this
    // platform's.
    if (const auto champFins = lecteur.champ("fins")) {
        int fins = 0;
        // A line that is present but wrong refuses the copy, whereas an absent one leaves f.fins
        // at its initial value.
        if (!nombre(*champFins, fins) || fins < int(calcfile::FinDeLigne::Lf) ||
            fins > int(calcfile::FinDeLigne::Cr))
            return refus(abimee);
        f.fins = calcfile::FinDeLigne(fins);
    }

    // These calls must follow the order of writing. A field that fails consumes nothing, and the
    // single test below refuses the copy whichever of the four it was.
    const auto chemin = lecteur.octets("chemin");
    const auto titre = lecteur.octets("titre");
    const auto dossier = lecteur.octets("dossier");
    const auto variable = lecteur.octets("variable");
    if (!chemin || !titre || !dossier || !variable)
        return refus(abimee);
    f.chemin = cheminDepuisOctets(*chemin);
    f.titre = QString::fromUtf8(*titre);
    f.nomDossier = QString::fromUtf8(*dossier);
    f.nomVariable = QString::fromUtf8(*variable);

    calcfile::Empreinte &e = f.empreinte;
    const auto champEmpreinte = lecteur.champ("empreinte");
    if (!champEmpreinte)
        return refus(abimee);
    const auto valeurs = mots(*champEmpreinte);
    // The six words are existence, device, inode, size, seconds and nanoseconds. Each is parsed
    // straight into its field's own type, so a number that does not fit refuses the copy;
    // existence accepts only 0 or 1.
    int existe = -1;
    if (valeurs.size() != 6 || !nombre(valeurs[0], existe) || (existe != 0 && existe != 1) ||
        !nombre(valeurs[1], e.peripherique) || !nombre(valeurs[2], e.inode) ||
        !nombre(valeurs[3], e.taille) || !nombre(valeurs[4], e.secondes) ||
        !nombre(valeurs[5], e.nanosecondes))
        return refus(abimee);
    e.existe = existe == 1;

    const auto champTexte = lecteur.champ("texte");
    if (!champTexte)
        return refus(abimee);
    const auto longueurEtSomme = mots(*champTexte);
    std::size_t longueur = 0;
    if (longueurEtSomme.size() != 2 || !nombre(longueurEtSomme[0], longueur))
        return refus(abimee);
    // Tested before the digest so that a cut copy gets its own reason: 10 bytes announced and 7
    // left is incomplete. Extra bytes at the end are refused here too.
    if (lecteur.reste().size() != longueur)
        return refus(QStringLiteral("copie incomplète"));
    copie.texte = std::string(lecteur.reste());
    // Catches a change that keeps the length, such as one altered byte.
    if (longueurEtSomme[1] != empreinteTexte(copie.texte))
        return refus(abimee);
    return copie;
}

Decision decisionPour(EtatVerrou verrou, EtatCopie copie) {
    // A held lock settles the matter whatever the copy's state, so orphelines need not look at the
    // copy of a running window.
    if (verrou == EtatVerrou::Tenu)
        return Decision::Laisser;
    switch (copie) {
    case EtatCopie::Lisible:
        return Decision::Proposer;
    case EtatCopie::Endommagee:
        return Decision::MettreDeCote;
    case EtatCopie::Absente:
        break;
    }
    return Decision::OterVerrou;
}

// ---------------------------------------------------------------------------
// This window's copy

Recuperation::Recuperation(QString dossier)
    : dossier_(std::move(dossier)), identifiant_(identifiantNeuf()) {}

// The lock goes with the window; the copy, if any, stays for the next start.
Recuperation::~Recuperation() = default;

// Empty when the system names no such location; prendreVerrou then gives a reason and orphelines
// finds nothing.
QString Recuperation::dossierParDefaut() {
    const QString etat = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return etat.isEmpty() ? QString() : etat + QStringLiteral("/recuperation");
}

QString Recuperation::cheminCopie() const {
    return dossier_ + '/' + identifiant_ + ExtensionCopie;
}

QString Recuperation::prendreVerrou() {
    // Already held: later saves go straight on to the write.
    if (verrou_)
        return {};
    if (dossier_.isEmpty())
        return QStringLiteral("aucun dossier pour les copies de récupération");
    // Permissions are narrowed only on a folder made here; one that already exists keeps its own.
    if (!QFileInfo::exists(dossier_)) {
        if (!QDir().mkpath(dossier_))
            return QStringLiteral("impossible de créer le dossier ") + dossier_;
        // The copies hold the user's texts: for the user alone.
        QFile::setPermissions(dossier_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    auto verrou = std::make_unique<QLockFile>(dossier_ + '/' + identifiant_ + ExtensionVerrou);
    verrou->setStaleLockTime(0);
    // Does not wait. verrou_ is set only after success, so a non-null verrou_ means the lock is
    // held, and a failed attempt is made again at the next save.
    if (!verrou->tryLock(0))
        return QStringLiteral("impossible de créer le verrou dans le dossier ") + dossier_;
    verrou_ = std::move(verrou);
    return {};
}

QString Recuperation::enregistrer(const TexteRecupere &texte) {
    const QString copie = cheminCopie();
    // Checked before the lock is taken or a byte written: if the user opened this very copy as a
    // document, saving would put the recovery format over the text.
    if (!texte.fichier.chemin.isEmpty() &&
        calcfile::memeFichier(cheminSysteme(copie), octetsDuChemin(texte.fichier.chemin)))
        return QStringLiteral("la copie de récupération serait le fichier du texte lui-même");
    if (const QString raison = prendreVerrou(); !raison.isEmpty())
        return raison;
    // A link put in the copy's place would take the copy elsewhere: it goes.
    std::error_code erreur;
    if (fs::is_symlink(fs::symlink_status(cheminSysteme(copie), erreur)))
        fs::remove(cheminSysteme(copie), erreur);
    return QString::fromStdString(calcfile::ecrireFichier(cheminSysteme(copie), formeCopie(texte)));
}

void Recuperation::effacer() {
    // The lock is kept, so the window can write a new copy later under the same name. A folder
    // standing in the copy's place is left alone, since fs::remove would delete an empty one.
    const fs::path copie = cheminSysteme(cheminCopie());
    std::error_code erreur;
    const auto etat = fs::symlink_status(copie, erreur);
    if (!erreur && etat.type() != fs::file_type::not_found &&
        etat.type() != fs::file_type::directory)
        fs::remove(copie, erreur);
}

// ---------------------------------------------------------------------------
// The copies of the windows that are gone

std::vector<CopieOrpheline> Recuperation::orphelines(QStringList *messages) {
    std::vector<CopieOrpheline> trouvees;
    if (dossier_.isEmpty() || !QFileInfo(dossier_).isDir())
        return trouvees;
    // Every copy and every lock, whatever kind of file it is.
    std::map<QString, QDateTime> identifiants;
    const QFileInfoList entrees = QDir(dossier_).entryInfoList(QDir::AllEntries | QDir::System |
                                                               QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entree : entrees) {
        const QString nom = entree.fileName();
        for (const QString &extension : {ExtensionCopie, ExtensionVerrou}) {
            // The size test drops a file named just ".copie" or ".verrou", which has no
            // identifier.
            if (nom.endsWith(extension) && nom.size() > extension.size()) {
                const QString identifiant = nom.chopped(extension.size());
                // The copy's date overwrites, while the lock's only fills a gap. Whichever file is
                // listed first, an identifier with a copy ends with the copy's date, the one used
                // for sorting. This window's own identifier is skipped.
                if (identifiant != identifiant_ && extension == ExtensionCopie)
                    identifiants[identifiant] = entree.lastModified();
                else if (identifiant != identifiant_)
                    identifiants.try_emplace(identifiant, entree.lastModified());
            }
        }
    }

    // A folder that takes no file (read-only, a full disk) takes no lock
    // either: the copies of the windows that are gone are still offered, and
    // this window's own cannot be kept, which is said.
    const bool inscriptible = identifiants.empty() || dossierInscriptible(dossier_);
    // With no copy or lock found the folder counts as writable without a probe, so this message
    // appears only when there is something to sort.
    if (!inscriptible && messages)
        *messages << QStringLiteral("Le dossier des copies de récupération %1 ne peut pas être "
                                    "écrit (lecture seule ou disque plein) : les textes trouvés "
                                    "sont proposés, mais les nouvelles copies ne pourront pas "
                                    "être gardées.")
                         .arg(dossier_);
    // The date travels beside the copy because CopieOrpheline has no field for it.
    std::vector<std::pair<QDateTime, CopieOrpheline>> lisibles;
    for (const auto &[identifiant, date] : identifiants) {
        const QString cheminVerrou = dossier_ + '/' + identifiant + ExtensionVerrou;
        if (inscriptible && verrouIllisible(cheminVerrou))
            QFile::remove(cheminVerrou);
        auto verrou = verrouDe(cheminVerrou);
        // In a writable folder the test and the taking are one step, so two windows starting
        // together cannot both get the same copy. Otherwise the lock is only read, and nothing is
        // held afterwards.
        const bool libre = inscriptible ? verrou->tryLock(0) : !fenetreVivante(*verrou);
        const EtatVerrou etatVerrou = libre ? EtatVerrou::Libre : EtatVerrou::Tenu;
        const QString chemin = dossier_ + '/' + identifiant + ExtensionCopie;
        EtatCopie etatCopie = EtatCopie::Absente;
        QString raison;
        std::optional<TexteRecupere> texte;
        // A copy is opened only once its window is known to be gone. For a held lock etatCopie
        // stays Absente even if a file is there, which decisionPour ignores.
        if (etatVerrou == EtatVerrou::Libre && present(chemin)) {
            std::string pourquoi;
            // Too large a copy is not read at all.
            const bool tropGrande = QFileInfo(chemin).size() > qint64(MaxOctetsCopie);
            // The limit passed is one byte above the largest copy allowed, so the size test below
            // can still notice a file that grew after the first check.
            const auto octets = tropGrande ? std::nullopt
                                           : calcfile::lireFichier(cheminSysteme(chemin),
                                                                   MaxOctetsCopie + 1, &pourquoi);
            if (tropGrande)
                raison = QStringLiteral("fichier trop volumineux");
            else if (!octets)
                raison = QString::fromStdString(pourquoi);
            else if (octets->size() > MaxOctetsCopie)
                raison = QStringLiteral("fichier trop volumineux");
            else
                texte = lireCopie(*octets, &raison);
            // Lisible implies that texte holds a value, which the Proposer case relies on when it
            // dereferences it.
            etatCopie = texte ? EtatCopie::Lisible : EtatCopie::Endommagee;
        }
        switch (decisionPour(etatVerrou, etatCopie)) {
        case Decision::Proposer:
            // The lock moves into the result and stays held, so no other window offers this copy
            // while the user decides.
            lisibles.push_back({date, {chemin, std::move(*texte), std::move(verrou)}});
            break;
        case Decision::MettreDeCote: {
            const QString cote = nomMisDeCote(dossier_, identifiant);
            std::error_code erreur;
            // The rename is done while the lock is still held. If it fails the copy keeps its
            // name, and a later start finds it again.
            fs::rename(cheminSysteme(chemin), cheminSysteme(cote), erreur);
            if (messages) {
                *messages << QStringLiteral("La copie de récupération %1 ne peut pas être "
                                            "lue (%2).\n")
                                     .arg(chemin, raison) +
                                 (erreur ? QStringLiteral("Elle n'a pas pu être mise de côté : "
                                                          "%1. Elle est laissée en place.")
                                               .arg(QString::fromStdString(erreur.message()))
                                         : QStringLiteral("Elle est mise de côté sous le nom "
                                                          "%1 : rien n'a été supprimé.")
                                               .arg(cote));
            }
            verrou->unlock();
            break;
        }
        case Decision::OterVerrou:
            // Unlocking also deletes the lock file. In a folder that takes no file the lock was
            // never taken, so this does nothing and the file stays.
            verrou->unlock();
            break;
        case Decision::Laisser:
            break;
        }
    }
    // Only dates are compared; copies of the same date keep the map's order, by identifier.
    std::stable_sort(lisibles.begin(), lisibles.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[date, copie] : lisibles)
        trouvees.push_back(std::move(copie));
    return trouvees;
}

void Recuperation::supprimer(CopieOrpheline &copie) {
    std::error_code erreur;
    // Removed before the lock is let go: in the other order, a window starting in between could
    // take the lock and offer a copy already dealt with.
    fs::remove(cheminSysteme(copie.chemin), erreur);
    laisser(copie);
}

// The lock object is shared, so unlocking here releases it for every duplicate of this
// CopieOrpheline. The pointer is then cleared, which makes a second call harmless.
void Recuperation::laisser(CopieOrpheline &copie) {
    if (copie.verrou)
        copie.verrou->unlock();
    copie.verrou.reset();
}

} // namespace quillet
