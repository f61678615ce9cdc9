/*
 * Reads and writes text settings in an INI file. Each call opens a QSettings of its own through
 * ouvrir, addresses the value as section/key and drops the store on return, so calls share nothing
 * but the optional file name. The typed readers go through lire and parse the text it gives.
 */
#include "reglages.h"

#include "markup/tags.h"

#include <QDir>
#include <QSettings>

#include <cmath>
#include <memory>
#include <utility>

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
    // A key that is present but empty is still valid and comes back as empty text, not as the
    // default.
    if (!valeur.isValid())
        return defaut;
    // An INI value with unquoted commas comes back as a list.
    if (valeur.typeId() == QMetaType::QStringList)
        return valeur.toStringList().join(QStringLiteral(", "));
    return valeur.toString();
}

void Reglages::ecrire(const QString &section, const QString &nom, const QString &valeur) {
    auto store = ouvrir(fichier_);
    store->setValue(cle(section, nom), valeur);
    // Puts the change in the file before the call returns.
    store->sync();
}

bool Reglages::contient(const QString &section, const QString &nom) const {
    return ouvrir(fichier_)->contains(cle(section, nom));
}

int Reglages::lireEntier(const QString &section, const QString &nom, int defaut) const {
    bool ok = false;
    // The default goes through lire as text, so a missing key parses back to it. Text such as
    // "3.5" or "12px" fails toInt and gives the default too.
    const int valeur = lire(section, nom, QString::number(defaut)).trimmed().toInt(&ok);
    return ok ? valeur : defaut;
}

double Reglages::lireReel(const QString &section, const QString &nom, double defaut) const {
    bool ok = false;
    const double valeur = lire(section, nom, QString::number(defaut)).trimmed().toDouble(&ok);
    return ok && std::isfinite(valeur) ? valeur : defaut;
}

std::uint32_t Reglages::couleur(int n) const {
    const QString stocke = lire(QStringLiteral("couleurs"), QString::number(n),
                                QString::number(markup::defautCouleur(n)));
    return markup::lireCouleur(stocke.toStdString(), n);
}

QString Reglages::dossierParDefaut() const {
    return lire(QStringLiteral("Settings"), QStringLiteral("DefaultDir"), QDir::homePath());
}
