#pragma once
// The user's settings store: text values by section and key in an INI file,
// under the application name "Quillet". Every read names its default and goes
// to the store at once; nothing is cached here.

#include <QString>

#include <cstdint>
#include <optional>

class QSettings;

class Reglages {
public:
    // The user's own store (QSettings' INI location for "Quillet").
    Reglages();
    // A store in the given INI file (tests).
    explicit Reglages(QString fichier);

    // The stored text, or `defaut` when the key has no value.
    QString lire(const QString &section, const QString &cle, const QString &defaut) const;
    void ecrire(const QString &section, const QString &cle, const QString &valeur);

    // Whether the key holds a value.
    bool contient(const QString &section, const QString &cle) const;

    // A stored number; `defaut` when the key has no value or holds no number.
    int lireEntier(const QString &section, const QString &cle, int defaut) const;
    double lireReel(const QString &section, const QString &cle, double defaut) const;

    // Colour of tag kind n (0 style tag, 1 line tag, 2 bookmark marker),
    // section "couleurs", the default colour of the kind when unset or unreadable.
    std::uint32_t couleur(int n) const;

    // Start folder of the file dialogs before the first one of the run: the
    // stored default folder, the home folder when none is stored.
    QString dossierParDefaut() const;

private:
    std::optional<QString> fichier_;
};
