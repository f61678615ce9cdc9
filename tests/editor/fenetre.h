#pragma once
// A fixture for the main window's tests: the real window with scripted modal
// boxes, its settings in a temporary INI file, its state folder (the recovery
// copies) in a temporary folder of its own, and a temporary folder for files.

#include "dialoguesscript.h"
#include "textezone.h"

#include "calcfile/codec.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/boutonsstyles.h"
#include "editor/fenetre/commandes/commandesrecuperation.h"
#include "editor/fenetre/frmmain.h"
#include "editor/fenetre/palettecaracteres.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/police.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillet::test {

class FenetreTest : public ::testing::Test {
protected:
    QTemporaryDir dossier;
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

    QString chemin(const QString &nom) const { return dossier.filePath(nom); }

    static void ecrire(const QString &chemin, const std::string &octets) {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        ASSERT_EQ(fichier.write(octets.data(), qint64(octets.size())), qint64(octets.size()));
    }

    static std::string lire(const QString &chemin) {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return "<absent>";
        const QByteArray octets = fichier.readAll();
        return {octets.constData(), std::size_t(octets.size())};
    }

    // A calculator file as the foundation's writer makes it.
    static std::string fichierTI(calcfile::TypeFichier type, const std::string &texte,
                                 const std::string &dossierTI = "main",
                                 const std::string &variable = "untitled") {
        const auto ecriture = calcfile::ecrireTI(type, {dossierTI, variable, texte});
        EXPECT_TRUE(ecriture.ok()) << ecriture.erreur;
        return ecriture.octets;
    }
};

} // namespace quillet::test
