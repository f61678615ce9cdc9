#pragma once
// The files opened or saved last, newest first: what the File menu offers
// again. Paths are absolute and clean; the same file is listed once.

#include <QString>
#include <QStringList>

namespace quillet {

class Reglages;

class FichiersRecents {
public:
    static constexpr int Maximum = 8;

    // A list read back from the settings: entries that are no absolute path
    // (a damaged setting) are dropped, the rest kept in order up to Maximum.
    explicit FichiersRecents(const QStringList &chemins = {});

    const QStringList &chemins() const { return chemins_; }
    bool estVide() const { return chemins_.isEmpty(); }

    // `chemin` comes first; an earlier mention of it goes, and the oldest
    // entry beyond Maximum.
    void ajouter(const QString &chemin);

    // Removes `chemin`; whether it was listed.
    bool retirer(const QString &chemin);

    // The list kept in the settings ("Recent1" to "Recent8" of section
    // "Settings"), read back, and written whole (emptied entries cleared).
    static FichiersRecents lire(const Reglages &reglages);
    void ecrire(Reglages &reglages) const;

private:
    QStringList chemins_;
};

} // namespace quillet
