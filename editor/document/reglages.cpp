/*
 * Reads and writes the program's settings in an INI file, either a given one or the user's own,
 * through a QSettings made anew for each call; the class itself keeps no value. The typed readers
 * go through lire, which falls back on a default, and then convert or check the text. The writers
 * go through ecrire, which writes at once and remembers a failure until ecrituresReussies is
 * asked. mettreDeCote works on the file itself, without QSettings, and renames one that is too
 * large or not ordinary.
 */
#include "reglages.h"

#include "editor/document/affichage.h"
#include "markup/tags.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>

namespace quillet {

namespace {

std::unique_ptr<QSettings> ouvrir(const std::optional<QString> &fichier) {
    if (fichier)
        return std::make_unique<QSettings>(*fichier, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Quillet"), QStringLiteral("Quillet"));
}

QString cle(const QString &section, const QString &cle) {
    return section + '/' + cle;
}

} // namespace

Reglages::Reglages() = default;

Reglages::Reglages(QString fichier) : fichier_(std::move(fichier)) {}

QString Reglages::lire(const QString &section, const QString &nom, const QString &defaut) const {
    const QVariant valeur = ouvrir(fichier_)->value(cle(section, nom));
    if (!valeur.isValid())
        return defaut;
    // An INI value with unquoted commas comes back as a list.
    const QString texte = valeur.typeId() == QMetaType::QStringList
                              ? valeur.toStringList().join(QStringLiteral(", "))
                              : valeur.toString();
    // A text of exactly LongueurMaxValeur is kept; one character more gives the default, as if the
    // key were absent.
    return texte.size() > LongueurMaxValeur ? defaut : texte;
}

// The program's own file comes first, then the organisation's, which QSettings also consults for
// keys absent from the first.
QStringList Reglages::fichiersUtilisateur() {
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {dossier + QStringLiteral("/Quillet/Quillet.ini"),
            dossier + QStringLiteral("/Quillet.ini")};
}

// Nothing is returned when the file can stay. Otherwise the result holds the message for the user
// and whether the rename succeeded.
std::optional<Reglages::MiseDeCote> Reglages::mettreDeCote(const QString &fichier) {
    namespace fs = std::filesystem;
    const fs::path chemin(QFile::encodeName(fichier).toStdString());
    std::error_code erreur;
    // Links are followed, so a link is judged by its target, though the rename below moves the
    // link itself. A broken link or an unreadable status counts as no file.
    const fs::file_status etat = fs::status(chemin, erreur);
    if (!fs::exists(etat))
        return std::nullopt;
    const bool ordinaire = fs::is_regular_file(etat);
    const std::uintmax_t taille = ordinaire ? fs::file_size(chemin, erreur) : 0;
    // A file of exactly the largest size stays, as does one whose size cannot be had.
    if (ordinaire && (erreur || taille <= std::uintmax_t(TailleMaxFichier)))
        return std::nullopt;

    const QString debut = QStringLiteral("Le fichier des réglages « ") + fichier +
                          (ordinaire ? QStringLiteral(" » est trop grand (%1 octets, %2 au plus)")
                                           .arg(QLocale().toString(qulonglong(taille)),
                                                QLocale().toString(qulonglong(TailleMaxFichier)))
                                     : QStringLiteral(" » n'est pas un fichier ordinaire"));
    // The names tried run from ".mis-de-cote" through ".mis-de-cote-2" to ".mis-de-cote-100".
    for (int n = 1; n <= 100; ++n) {
        QString nouveau = fichier + QStringLiteral(".mis-de-cote");
        if (n > 1)
            nouveau += QLatin1Char('-') + QString::number(n);
        const fs::path cible(QFile::encodeName(nouveau).toStdString());
        // Looks at the link itself, so a broken link also counts as a taken name; the rename would
        // replace it.
        if (fs::exists(fs::symlink_status(cible, erreur)))
            continue;
        fs::rename(chemin, cible, erreur);
        // A failed rename ends the search, and erreur keeps the cause for the reason built below.
        if (erreur)
            break;
        return MiseDeCote{debut + QStringLiteral(" : il a été renommé « ") + nouveau +
                              QStringLiteral(" » et les réglages par défaut sont utilisés."),
                          true};
    }
    // Stands when all hundred names were taken, for erreur is then clear.
    QString raison = QStringLiteral("aucun nom libre");
    if (erreur) {
        switch (erreur.value()) {
        case EACCES:
        case EPERM:
            raison = QStringLiteral("permission refusée");
            break;
        case EROFS:
            raison = QStringLiteral("système de fichiers en lecture seule");
            break;
        case EBUSY:
            raison = QStringLiteral("fichier occupé");
            break;
        default:
            raison = QStringLiteral("erreur système n° %1").arg(erreur.value());
        }
    }
    return MiseDeCote{debut + QStringLiteral(" et n'a pas pu être renommé (") + raison +
                          QStringLiteral(") : les réglages par défaut sont utilisés et ne "
                                         "seront pas enregistrés."),
                      false};
}

void Reglages::ecrire(const QString &section, const QString &nom, const QString &valeur) {
    auto store = ouvrir(fichier_);
    store->setValue(cle(section, nom), valeur);
    // Forces the write now, so that status() tells of this value; left to the destructor, a
    // failure would go unseen.
    store->sync();
    if (store->status() != QSettings::NoError)
        echecEcriture_ = true;
}

// Asking also clears the mark. A later successful write does not, so one failure in a series, such
// as the four of ecrirePlacement, is still reported.
bool Reglages::ecrituresReussies() {
    return !std::exchange(echecEcriture_, false);
}

QString Reglages::emplacement() const {
    return ouvrir(fichier_)->fileName();
}

// True also for a value that lire would refuse as too long.
bool Reglages::contient(const QString &section, const QString &nom) const {
    return ouvrir(fichier_)->contains(cle(section, nom));
}

int Reglages::lireEntier(const QString &section, const QString &nom, int defaut) const {
    bool ok = false;
    // The default passes through the same conversion as a stored text, and anything that is not a
    // whole number, such as "12.5", gives the default.
    const int valeur = lire(section, nom, QString::number(defaut)).trimmed().toInt(&ok);
    return ok ? valeur : defaut;
}

double Reglages::lireReel(const QString &section, const QString &nom, double defaut) const {
    bool ok = false;
    const double valeur = lire(section, nom, QString::number(defaut)).trimmed().toDouble(&ok);
    return ok && std::isfinite(valeur) ? valeur : defaut;
}

namespace {
// These are the section names in the file: changing one would cut the program off from the values
// already stored.
const QString Settings = QStringLiteral("Settings");
const QString NomdeStyle = QStringLiteral("NomdeStyle");
const QString TextedeStyle = QStringLiteral("TextedeStyle");
const QString RetraitdeStyle = QStringLiteral("RetraitdeStyle");
const QString Couleurs = QStringLiteral("couleurs");
} // namespace

int Reglages::etatFenetre() const {
    return lireEntier(Settings, QStringLiteral("MainState"), 0);
}

void Reglages::ecrireEtatFenetre(int etat) {
    ecrire(Settings, QStringLiteral("MainState"), QString::number(etat));
}

Reglages::Placement Reglages::placement() const {
    // Each of the four values falls back on its own default, so one bad entry does not discard the
    // others.
    const Placement defaut;
    return {lireReel(Settings, QStringLiteral("MainLeft"), defaut.gauche),
            lireReel(Settings, QStringLiteral("MainTop"), defaut.haut),
            lireReel(Settings, QStringLiteral("MainWidth"), defaut.largeur),
            lireReel(Settings, QStringLiteral("MainHeight"), defaut.hauteur)};
}

void Reglages::ecrirePlacement(const Placement &placement) {
    // Stored as whole numbers, halves rounded away from zero: 100.5 is written as 101.
    auto entier = [](double valeur) { return QString::number(std::llround(valeur)); };
    ecrire(Settings, QStringLiteral("MainLeft"), entier(placement.gauche));
    ecrire(Settings, QStringLiteral("MainTop"), entier(placement.haut));
    ecrire(Settings, QStringLiteral("MainWidth"), entier(placement.largeur));
    ecrire(Settings, QStringLiteral("MainHeight"), entier(placement.hauteur));
}

QString Reglages::dossierParDefaut() const {
    return lire(Settings, QStringLiteral("DefaultDir"), QDir::homePath());
}

void Reglages::ecrireDossierParDefaut(const QString &dossier) {
    ecrire(Settings, QStringLiteral("DefaultDir"), dossier);
}

std::uint32_t Reglages::couleur(int n) const {
    const QString stocke =
        lire(Couleurs, QString::number(n), QString::number(markup::defautCouleur(n)));
    return markup::lireCouleur(stocke.toStdString(), n);
}

void Reglages::ecrireCouleur(int n, std::uint32_t couleur) {
    ecrire(Couleurs, QString::number(n), QString::number(couleur));
}

QString Reglages::nomStyle(int n) const {
    const auto defaut = markup::defautNomStyle(n);
    return lire(NomdeStyle, QString::number(n),
                QString::fromUtf8(defaut.data(), qsizetype(defaut.size())));
}

void Reglages::ecrireNomStyle(int n, const QString &nom) {
    ecrire(NomdeStyle, QString::number(n), nom);
}

std::string Reglages::texteStyle(int n) const {
    // The file holds the display form, and calculator codes are rebuilt on reading. The built-in
    // text makes the same round trip.
    return versCodes(lire(TextedeStyle, QString::number(n), versAffichage(markup::defautTexte(n))));
}

void Reglages::ecrireTexteStyle(int n, const std::string &codes) {
    ecrire(TextedeStyle, QString::number(n), versAffichage(codes));
}

int Reglages::retraitStyle(int n) const {
    const QString stocke = lire(RetraitdeStyle, QString::number(n), {});
    // The indent is checked with the length of the style's current text, so the same stored number
    // may read differently once that text changes.
    return markup::lireRetrait(stocke.toStdString(), n, texteStyle(n).size());
}

markup::Titres Reglages::titres() const {
    markup::Titres titres;
    for (int n = 1; n <= 3; ++n)
        titres[static_cast<std::size_t>(n - 1)] = {texteStyle(n), retraitStyle(n)};
    return titres;
}

void Reglages::ecrireRetraitStyle(int n, int retrait) {
    ecrire(RetraitdeStyle, QString::number(n), QString::number(retrait));
}

bool Reglages::formatBp92() const {
    // Anything but exactly "92" reads as false, an absent value included.
    return lire(Settings, QStringLiteral("FormatBp"), QStringLiteral("89")) == QLatin1String("92");
}

void Reglages::ecrireFormatBp92(bool ti92) {
    ecrire(Settings, QStringLiteral("FormatBp"),
           ti92 ? QStringLiteral("92") : QStringLiteral("89"));
}

bool Reglages::apercuVisible() const {
    return lire(Settings, QStringLiteral("Apercu"), QStringLiteral("0")).trimmed() ==
           QLatin1String("1");
}

void Reglages::ecrireApercuVisible(bool visible) {
    ecrire(Settings, QStringLiteral("Apercu"), visible ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Reglages::apercuModele92() const {
    return lire(Settings, QStringLiteral("ApercuModele"), QStringLiteral("89")).trimmed() ==
           QLatin1String("92");
}

void Reglages::ecrireApercuModele92(bool ti92) {
    ecrire(Settings, QStringLiteral("ApercuModele"),
           ti92 ? QStringLiteral("92") : QStringLiteral("89"));
}

int Reglages::apercuZoom() const {
    // The range is imposed here and not on writing: a stored 9 reads as 4, a 0 as 1, and a text
    // that is no number as 2.
    return std::clamp(lireEntier(Settings, QStringLiteral("ApercuZoom"), 2), 1, 4);
}

void Reglages::ecrireApercuZoom(int zoom) {
    ecrire(Settings, QStringLiteral("ApercuZoom"), QString::number(zoom));
}

QString Reglages::cableLiaison() const {
    // Returned as stored, with no check against known names, so the caller must be ready for any
    // text.
    return lire(QStringLiteral("Liaison"), QStringLiteral("Cable"), QStringLiteral("auto"));
}

void Reglages::ecrireCableLiaison(const QString &cable) {
    ecrire(QStringLiteral("Liaison"), QStringLiteral("Cable"), cable);
}

QString Reglages::modeleLiaison() const {
    return lire(QStringLiteral("Liaison"), QStringLiteral("Modele"), QStringLiteral("89"));
}

void Reglages::ecrireModeleLiaison(const QString &modele) {
    ecrire(QStringLiteral("Liaison"), QStringLiteral("Modele"), modele);
}

} // namespace quillet
