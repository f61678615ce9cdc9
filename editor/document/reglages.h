#pragma once
// The user's settings store: text values by section and key in an INI file,
// under the application name "Quillet". Every read names its default and goes
// to the store at once; nothing is cached here. Each setting of the program has
// its own accessors below, which hold its section, key and default.

#include "markup/titres.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

class QSettings;

namespace quillet {

class Reglages {
public:
    // The user's own store (QSettings' INI location for "Quillet").
    Reglages();
    // A store in the given INI file (tests).
    explicit Reglages(QString fichier);

    // Window placement, section "Settings": state 0 normal, 2 maximised
    // ("MainState"); left, top, width and height in twips ("MainLeft",
    // "MainTop", "MainWidth", "MainHeight"). A value that is no number reads
    // as its default.
    struct Placement {
        double gauche = 0;
        double haut = 0;
        double largeur = 10500;
        double hauteur = 8700;
    };
    int etatFenetre() const;
    void ecrireEtatFenetre(int etat);
    Placement placement() const;
    void ecrirePlacement(const Placement &placement);

    // Start folder of the file dialogs before the first one of the run
    // ("Settings" / "DefaultDir"): the home folder when none is stored.
    QString dossierParDefaut() const;
    void ecrireDossierParDefaut(const QString &dossier);

    // Colour of tag kind n (0 style tag, 1 line tag, 2 bookmark marker),
    // section "couleurs": the default colour of the kind when unset or unreadable.
    std::uint32_t couleur(int n) const;
    void ecrireCouleur(int n, std::uint32_t couleur);

    // Title style n (0 to 3): its name, the caption of its button
    // ("NomdeStyle"); its text in calculator codes ("TextedeStyle", stored as
    // the characters that show the codes); its cursor offset ("RetraitdeStyle"),
    // kept within 0..length of its text, the default offset when no number is stored.
    QString nomStyle(int n) const;
    void ecrireNomStyle(int n, const QString &nom);
    std::string texteStyle(int n) const;
    void ecrireTexteStyle(int n, const std::string &codes);
    int retraitStyle(int n) const;
    void ecrireRetraitStyle(int n, int retrait);
    // Title styles 1 to 3 as they are stored, for the import and the exports.
    markup::Titres titres() const;

    // Size of the bookmark table ("Settings" / "FormatBp"): true for the
    // TI-92 size, stored "92"; any other value reads as the TI-89 size, "89".
    bool formatBp92() const;
    void ecrireFormatBp92(bool ti92);

    // The calculator-screen preview, section "Settings": shown or not
    // ("Apercu", "1" or "0"; hidden unless "1"), its model ("ApercuModele",
    // "92" for the TI-92, any other value the TI-89) and its zoom ("ApercuZoom",
    // 1 to 4: 2 when no number is stored, a number out of range kept within).
    bool apercuVisible() const;
    void ecrireApercuVisible(bool visible);
    bool apercuModele92() const;
    void ecrireApercuModele92(bool ti92);
    int apercuZoom() const;
    void ecrireApercuZoom(int zoom);

    // The files of the user's own store as QSettings reads them (the
    // application's, then the organisation's), named without opening them.
    static QStringList fichiersUtilisateur();

    // A store file that is no regular file (a named pipe would block every
    // read, a folder holds no settings) or is longer than TailleMaxFichier
    // (every read and write goes through the whole file: a huge one would
    // hold the window for seconds) is set aside: renamed beside itself
    // ("….mis-de-cote"), so that a new store can take its place. What to tell
    // the user, and whether the file could be renamed; nothing when the file
    // is absent, or regular and of a sane size.
    struct MiseDeCote {
        QString message;
        bool faite = false;
    };
    static std::optional<MiseDeCote> mettreDeCote(const QString &fichier);

    // The longest store file used: the program's own settings take a few
    // kilobytes.
    static constexpr qint64 TailleMaxFichier = 1024 * 1024;

    // The longest stored text read: longer ones (a hand-edited file, a damaged
    // one) read as the default, so that no setting can hold up the window.
    // The longest path is the longest value the program writes.
    static constexpr qsizetype LongueurMaxValeur = 4096;

    // The link to the calculator, section "Liaison": the cable ("Cable":
    // auto, silverlink, usb or virtuel; "auto" when unset) and the model
    // ("Modele": 89, 92p or 92; "89" when unset).
    QString cableLiaison() const;
    void ecrireCableLiaison(const QString &cable);
    QString modeleLiaison() const;
    void ecrireModeleLiaison(const QString &modele);

    // Low-level access, for settings that have no accessor yet and for tests.
    // The stored text, or `defaut` when the key has no value or holds more
    // than LongueurMaxValeur characters.
    QString lire(const QString &section, const QString &cle, const QString &defaut) const;
    void ecrire(const QString &section, const QString &cle, const QString &valeur);
    // Whether every write since the last call reached the store (a store
    // whose file cannot be written loses them); the record starts over.
    bool ecrituresReussies();
    // The store's file, for a message.
    QString emplacement() const;
    // Whether the key holds a value.
    bool contient(const QString &section, const QString &cle) const;
    // A stored number; `defaut` when the key has no value or holds no number.
    int lireEntier(const QString &section, const QString &cle, int defaut) const;
    double lireReel(const QString &section, const QString &cle, double defaut) const;

private:
    std::optional<QString> fichier_;
    bool echecEcriture_ = false;
};

} // namespace quillet
