#pragma once
// A fixture for the main window's tests: the real window with scripted modal
// boxes, its settings in a temporary INI file, its state folder (the recovery
// copies) in a temporary folder of its own, and a temporary folder for files
// (tests/editor/document/dossiertest.h).

#include "dialoguesscript.h"
#include "textezone.h"

#include "tests/editor/document/dossiertest.h"

#include "calcfile/codec.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/boutonsstyles.h"
#include "editor/fenetre/commandes/commandesrecuperation.h"
#include "editor/fenetre/frmmain.h"
#include "editor/fenetre/palettecaracteres.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/police.h"

#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillet::test {

class FenetreTest : public DossierTest {
protected:
    QString fichierReglages = dossier.filePath(QStringLiteral("reglages.ini"));
    Reglages reglages{fichierReglages};
    DialoguesScript dialogues;
    // The program's state folder, empty for every test.
    QTemporaryDir dossierEtat;
    bool etatPrepare = qputenv("XDG_DATA_HOME", dossierEtat.path().toUtf8());
    // The windows the program asked to start, with their arguments.
    std::vector<QStringList> fenetresLancees;
    std::unique_ptr<FrmMain> fenetre;

    // Starts the window as the program does, with `argument` on the command line.
    void demarrer(const QString &argument = {}) {
        // The calculator font is there, as beside the program; the start-up
        // check without it has its own test.
        if (!QFontDatabase::families().contains(QString::fromLatin1(NomPolice)))
            chargerPolice();
        fenetre = std::make_unique<FrmMain>(dialogues, reglages);
        fenetre->recuperation().lancerFenetre = [this](const QStringList &arguments) {
            fenetresLancees.push_back(arguments);
        };
        fenetre->demarrer(argument);
    }

    // A modified document over a file: `octets` written as `nom` in the
    // folder, opened at start-up, its text then replaced by `texte`. The
    // file's path.
    QString ouvrirPuisChanger(const QString &nom, const std::string &octets,
                              const std::string &texte) {
        const QString fichier = chemin(nom);
        ecrire(fichier, octets);
        demarrer(fichier);
        txtRemplacer(texte);
        return fichier;
    }

    ZoneTexte &txt() { return fenetre->txt(); }
    // The text area's whole text (textezone.h).
    std::string txtCodes() { return codesDe(txt()); }
    void txtRemplacer(std::string_view codes) { ecrireTout(txt(), codes); }
    TexteColore txtColore() { return coloreDe(txt()); }
    const FichierCourant &fichier() { return fenetre->fichierCourant(); }
    bool modifie() { return fenetre->document().modifie(); }
};

} // namespace quillet::test
