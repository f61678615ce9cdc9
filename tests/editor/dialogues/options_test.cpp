// The options dialog, opened from the main window's Tools menu and driven as
// the user drives it: what it shows from the settings, the folder chooser, the
// styles with their caret-placed offsets and the renaming, the colours, and
// what OK stores and applies (and Annuler, Escape or the close button do not).

#include "fenetre.h"
#include "modale.h"

#include "editor/dialogues/frmoptions.h"
#include "editor/document/affichage.h"
#include "editor/fenetre/boitezonetexte.h"

#include "markup/tags.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace quillet::test {

namespace {

constexpr std::uint32_t Rouge = 0x0000FF; // 0xBBGGRR
constexpr std::uint32_t Vert = 0x00FF00;

class OptionsTest : public FenetreTest {
protected:
    // Opens the dialog with the menu command and runs `action` on it while it
    // is shown; the action closes it.
    void options(const std::function<void(FrmOptions &)> &action) {
        bool vue = false;
        quandModale<FrmOptions>([&](FrmOptions *dialogue) {
            vue = true;
            action(*dialogue);
            if (dialogue->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                dialogue->reject();
            }
        });
        fenetre->mnuToolsOptions_Click();
        EXPECT_TRUE(vue) << "the options dialog did not show";
    }

    template <class T> static T *controle(FrmOptions &dialogue, const QString &nom) {
        T *trouve = dialogue.findChild<T *>(nom);
        EXPECT_NE(trouve, nullptr) << nom.toStdString();
        return trouve;
    }
    static QPushButton *bouton(FrmOptions &dialogue, const QString &nom) {
        return controle<QPushButton>(dialogue, nom);
    }
    static ZoneTexte *perso(FrmOptions &dialogue, int n) {
        return controle<ZoneTexte>(dialogue, QStringLiteral("txtPerso%1").arg(n));
    }
    static QListWidget *liste(FrmOptions &dialogue) {
        return controle<QListWidget>(dialogue, QStringLiteral("lstStyles"));
    }
    static QStringList noms(FrmOptions &dialogue) {
        QStringList noms;
        for (int i = 0; i < liste(dialogue)->count(); ++i)
            noms << liste(dialogue)->item(i)->text();
        return noms;
    }
    // Chooses style n in the list, on the "Styles" page as the user does.
    static void choisirStyle(FrmOptions &dialogue, int n) {
        ongletStyles(dialogue);
        liste(dialogue)->item(n)->setSelected(true);
    }
    static void ongletStyles(FrmOptions &dialogue) {
        controle<QTabWidget>(dialogue, QStringLiteral("tbsOptions"))->setCurrentIndex(1);
    }

    // Every key of the settings file, with its value.
    QMap<QString, QString> cles() const {
        QSettings fichier(fichierReglages, QSettings::IniFormat);
        QMap<QString, QString> valeurs;
        for (const QString &cle : fichier.allKeys())
            valeurs.insert(cle, fichier.value(cle).toString());
        return valeurs;
    }

    QString legende(int n) const {
        return fenetre->findChild<QPushButton *>(QStringLiteral("cmdPerso%1").arg(n))->text();
    }
    QString infobulle(int n) const {
        return fenetre->findChild<QPushButton *>(QStringLiteral("cmdPerso%1").arg(n))->toolTip();
    }
};

// First run: everything the dialog shows comes from the defaults.
TEST_F(OptionsTest, FirstRunShowsTheDefaults) {
    demarrer();
    options([&](FrmOptions &dialogue) {
        EXPECT_EQ(dialogue.windowTitle(), "Quillet - Options");
        auto *onglets = controle<QTabWidget>(dialogue, "tbsOptions");
        ASSERT_EQ(onglets->count(), 3);
        EXPECT_EQ(onglets->tabText(0), "Dossier par défaut");
        EXPECT_EQ(onglets->tabText(1), "Styles");
        EXPECT_EQ(onglets->tabText(2), "Couleurs");
        EXPECT_EQ(onglets->currentIndex(), 0);

        EXPECT_EQ(controle<QLineEdit>(dialogue, "txtDossier")->text(), QDir::homePath());
        EXPECT_EQ(noms(dialogue), (QStringList{"&Début", "&Titre1", "T&itre2", "Tit&re3"}));
        EXPECT_TRUE(liste(dialogue)->selectedItems().isEmpty());
        EXPECT_FALSE(bouton(dialogue, "cmdRename")->isEnabled());
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(codesDe(*perso(dialogue, n)), markup::defautTexte(n)) << n;
            EXPECT_EQ(perso(dialogue, n)->selStart(),
                      int(markup::defautTexte(n).size()) - markup::defautRetrait(n))
                << n;
        }
        EXPECT_EQ(perso(dialogue, 0)->selStart(), 8) << "two characters before the end";
        ongletStyles(dialogue);
        EXPECT_TRUE(perso(dialogue, 0)->isVisible());
        EXPECT_FALSE(perso(dialogue, 1)->isVisible());
        EXPECT_TRUE(liste(dialogue)->selectedItems().isEmpty());

        const QString libelles[] = {"Balise de style", "Balise de ligne", "Signet"};
        const QColor attendues[] = {QColor(0, 128, 255), QColor(0, 128, 128), QColor(255, 128, 64)};
        for (int n = 0; n < 3; ++n) {
            auto *etiquette = controle<QLabel>(dialogue, QStringLiteral("lblColor%1").arg(n));
            EXPECT_EQ(etiquette->text(), libelles[n]);
            EXPECT_EQ(etiquette->palette().color(QPalette::WindowText), attendues[n]) << n;
            EXPECT_EQ(dialogue.couleur(n), attendues[n]);
        }
        auto *explication = controle<QLabel>(dialogue, "lblStyles");
        EXPECT_TRUE(explication->text().contains(
            "En plaçant \"&\" devant une lettre du nom du style, vous pourrez utiliser le "
            "raccourci : ALT+(cette lettre)."));
        dialogue.reject();
    });
}

// OK without touching anything writes all sixteen keys, under exactly their
// names, and nothing else.
TEST_F(OptionsTest, OkStoresTheSixteenKeys) {
    demarrer();
    ASSERT_TRUE(cles().isEmpty());
    options([](FrmOptions &dialogue) { bouton(dialogue, "cmdOK")->click(); });
    QMap<QString, QString> attendu = {
        {"Settings/DefaultDir", QDir::homePath()},
        {"NomdeStyle/0", "&Début"},
        {"NomdeStyle/1", "&Titre1"},
        {"NomdeStyle/2", "T&itre2"},
        {"NomdeStyle/3", "Tit&re3"},
        {"RetraitdeStyle/0", "2"},
        {"RetraitdeStyle/1", "4"},
        {"RetraitdeStyle/2", "2"},
        {"RetraitdeStyle/3", "2"},
        {"couleurs/0", "16744448"},
        {"couleurs/1", "8421376"},
        {"couleurs/2", "4227327"},
    };
    for (int n = 0; n < 4; ++n)
        attendu.insert(QStringLiteral("TextedeStyle/%1").arg(n),
                       versAffichage(markup::defautTexte(n)));
    EXPECT_EQ(cles(), attendu);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(reglages.texteStyle(n), markup::defautTexte(n));
}

// Annuler, Escape and the window's close button, after changes on every
// page, store nothing and leave the main window as it was.
TEST_F(OptionsTest, CancellingStoresNothing) {
    const std::function<void(FrmOptions &)> fermetures[] = {
        [](FrmOptions &d) { bouton(d, "cmdCancel")->click(); },
        [](FrmOptions &d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](FrmOptions &d) { d.close(); },
    };
    demarrer();
    reglages.ecrireNomStyle(1, "Mon titre");
    const auto avant = cles();
    const QString legendeAvant = legende(1);
    for (const auto &fermer : fermetures) {
        dialogues.dossiers.push_back(dossier.path());
        dialogues.couleurs.push_back(QColor(Qt::red));
        options([&](FrmOptions &d) {
            d.cmdDossier_Click();
            choisirStyle(d, 1);
            d.cmdRename_Click();
            controle<QLineEdit>(d, "txtRenommer")->setText("Autre");
            d.cmdOkRename_Click();
            ecrireTout(*perso(d, 1), "nouveau");
            d.cmdColor_Click(0);
            d.cmdInitStyles_Click();
            fermer(d);
            EXPECT_EQ(d.result(), QDialog::Rejected);
        });
        EXPECT_EQ(cles(), avant);
        EXPECT_EQ(legende(1), legendeAvant);
    }
    EXPECT_TRUE(dialogues.toutRepondu());
}

// The offset is where the caret stands in the style's box: at the end 0, at
// the start the text's length; a line end counts two.
TEST_F(OptionsTest, OffsetIsTakenFromTheCaret) {
    struct Cas {
        std::string texte;
        int caret;
        int retrait;
    };
    const Cas cas[] = {
        {"&C#3#2", 6, 0}, {"&C#3#2", 0, 6}, {"#W\r\n&C#3#2", 4, 6}, {"ab\r\ncd", 2, 4}, {"", 0, 0},
    };
    demarrer();
    for (const Cas &c : cas) {
        options([&](FrmOptions &d) {
            choisirStyle(d, 2);
            ZoneTexte *boite = perso(d, 2);
            EXPECT_TRUE(boite->isVisible());
            ecrireTout(*boite, c.texte);
            boite->setSelStart(c.caret);
            bouton(d, "cmdOK")->click();
        });
        EXPECT_EQ(reglages.texteStyle(2), c.texte);
        EXPECT_EQ(reglages.lire("RetraitdeStyle", "2", {}), QString::number(c.retrait)) << c.texte;
        // Opening again puts the caret back where it was left.
        options([&](FrmOptions &d) {
            EXPECT_EQ(perso(d, 2)->selStart(), c.caret) << c.texte;
            d.reject();
        });
    }
}

// A line end typed in a style's box is a CR LF of the style: it goes through
// OK and a restart, and the button's tooltip is the same before and after.
TEST_F(OptionsTest, StyleWithALineEndSurvivesARestart) {
    demarrer();
    options([&](FrmOptions &d) {
        choisirStyle(d, 3);
        ZoneTexte *boite = perso(d, 3);
        ecrireTout(*boite, "");
        QTest::keyClicks(boite, "&C#U");
        QTest::keyClick(boite, Qt::Key_Return);
        QTest::keyClicks(boite, "#U");
        EXPECT_EQ(codesDe(*boite), "&C#U\r\n#U");
        boite->setSelStart(4); // before the line end
        bouton(d, "cmdOK")->click();
    });
    const std::string attendu = "&C#U\r\n#U";
    EXPECT_EQ(reglages.texteStyle(3), attendu);
    EXPECT_EQ(reglages.retraitStyle(3), 4);
    const QString infobulleApresOk = infobulle(3);
    // The tooltip shows the line end as one arrow.
    EXPECT_EQ(infobulleApresOk, QStringLiteral("&C#U\u21B5#U"));

    fenetre.reset();
    demarrer(); // a new window on the same settings file
    EXPECT_EQ(infobulle(3), infobulleApresOk);
    EXPECT_EQ(reglages.texteStyle(3), attendu);
    options([&](FrmOptions &d) {
        EXPECT_EQ(codesDe(*perso(d, 3)), attendu);
        EXPECT_EQ(perso(d, 3)->selStart(), 4);
        d.reject();
    });

    // The button inserts the two lines, the caret where the box had it.
    txtRemplacer("ab");
    txt().setSelStart(1);
    fenetre->styles().presser(3);
    EXPECT_EQ(txtCodes(), "a&C#U\r\n#Ub");
    EXPECT_EQ(txt().selStart(), 5);
    EXPECT_EQ(txt().selLength(), 0);
    const std::uint32_t ligne = markup::defautCouleur(1), style = markup::defautCouleur(0);
    const std::vector<std::uint32_t> couleurs = {0, ligne, ligne, style, style,
                                                 0, 0,     style, style, 0};
    EXPECT_EQ(txtColore().couleurs, couleurs);
}

// Renaming: only with a style selected; a name of at most 12 characters;
// "OK" then the dialog's OK renames the main window's button at once.
TEST_F(OptionsTest, RenamingAStyle) {
    demarrer();
    options([&](FrmOptions &d) {
        QPushButton *renommer = bouton(d, "cmdRename");
        auto *boite = controle<QLineEdit>(d, "txtRenommer");
        ongletStyles(d);
        EXPECT_FALSE(renommer->isEnabled());
        EXPECT_FALSE(boite->isVisible());

        choisirStyle(d, 1);
        EXPECT_TRUE(renommer->isEnabled());
        EXPECT_TRUE(perso(d, 1)->isVisible());
        EXPECT_FALSE(perso(d, 0)->isVisible());
        renommer->click();
        EXPECT_TRUE(d.renommage());
        EXPECT_TRUE(boite->isVisible());
        EXPECT_EQ(boite->text(), "&Titre1");
        EXPECT_EQ(boite->cursorPosition(), 7);
        EXPECT_FALSE(renommer->isVisible());
        EXPECT_FALSE(bouton(d, "cmdInitStyles")->isVisible());
        EXPECT_TRUE(bouton(d, "cmdOkRename")->isVisible());
        EXPECT_TRUE(bouton(d, "cmdCancelRename")->isVisible());
        EXPECT_FALSE(liste(d)->isEnabled());
        EXPECT_FALSE(perso(d, 1)->isEnabled());
        EXPECT_FALSE(bouton(d, "cmdOK")->isEnabled());
        EXPECT_FALSE(bouton(d, "cmdCancel")->isEnabled());

        boite->clear();
        QTest::keyClicks(boite, "Chapitre &12x"); // 13 characters typed
        EXPECT_EQ(boite->text(), "Chapitre &12");
        bouton(d, "cmdOkRename")->click();
        EXPECT_FALSE(d.renommage());
        EXPECT_EQ(noms(d).at(1), "Chapitre &12");
        EXPECT_FALSE(boite->isVisible());
        EXPECT_TRUE(boite->text().isEmpty());
        EXPECT_TRUE(liste(d)->item(1)->isSelected());
        EXPECT_TRUE(bouton(d, "cmdOK")->isEnabled());
        bouton(d, "cmdOK")->click();
    });
    EXPECT_EQ(legende(1), "Chapitre &12");
    EXPECT_EQ(reglages.lire("NomdeStyle", "1", {}), "Chapitre &12");
}

// "Annuler" of the rename and Escape keep the name; Enter confirms; an empty
// name is a name.
TEST_F(OptionsTest, RenameCancelledOrConfirmedByKeys) {
    demarrer();
    options([&](FrmOptions &d) {
        auto *boite = controle<QLineEdit>(d, "txtRenommer");
        choisirStyle(d, 0);
        d.cmdRename_Click();
        boite->setText("perdu");
        bouton(d, "cmdCancelRename")->click();
        EXPECT_EQ(noms(d).at(0), "&Début");

        d.cmdRename_Click();
        boite->setText("perdu aussi");
        QTest::keyClick(boite, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Escape while renaming closed the dialog";
        EXPECT_FALSE(d.renommage());
        EXPECT_EQ(noms(d).at(0), "&Début");

        d.cmdRename_Click();
        boite->setText("Entrée");
        QTest::keyClick(boite, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()) << "Enter while renaming closed the dialog";
        EXPECT_EQ(noms(d).at(0), "Entrée");

        d.cmdRename_Click();
        boite->clear();
        d.cmdOkRename_Click();
        EXPECT_EQ(noms(d).at(0), "");
        bouton(d, "cmdOK")->click();
    });
    EXPECT_EQ(reglages.lire("NomdeStyle", "0", "absent"), "");
}

// "Styles par défaut" puts the defaults in the dialog only, and "Renommer" is
// off again until a style is chosen.
TEST_F(OptionsTest, DefaultStylesResetTheDialogOnly) {
    demarrer();
    reglages.ecrireNomStyle(0, "A");
    reglages.ecrireTexteStyle(0, "xyz");
    reglages.ecrireRetraitStyle(0, 1);
    options([&](FrmOptions &d) {
        EXPECT_EQ(noms(d).at(0), "A");
        EXPECT_EQ(codesDe(*perso(d, 0)), "xyz");
        EXPECT_EQ(perso(d, 0)->selStart(), 2);
        choisirStyle(d, 2);
        bouton(d, "cmdInitStyles")->click();
        EXPECT_EQ(noms(d), (QStringList{"&Début", "&Titre1", "T&itre2", "Tit&re3"}));
        EXPECT_FALSE(bouton(d, "cmdRename")->isEnabled());
        EXPECT_TRUE(perso(d, 2)->isVisible()) << "the visible box stays visible";
        EXPECT_EQ(codesDe(*perso(d, 0)), markup::defautTexte(0));
        EXPECT_EQ(perso(d, 0)->selStart(), 8);
        EXPECT_EQ(reglages.texteStyle(0), "xyz") << "stored before OK";
        d.reject();
    });
    EXPECT_EQ(reglages.nomStyle(0), "A");
}

// Stored values that a hand-edited file may hold: the dialog opens, shows
// something sound, and OK stores sound values.
TEST_F(OptionsTest, UnusableStoredValuesOpenSoundly) {
    demarrer();
    reglages.ecrire("Settings", "DefaultDir", dossier.filePath("parti"));
    reglages.ecrireTexteStyle(0, "abcdef");
    reglages.ecrire("RetraitdeStyle", "0", "99"); // beyond the text: caret at the start
    reglages.ecrireTexteStyle(1, "abcdef");
    reglages.ecrire("RetraitdeStyle", "1", "-3"); // negative: caret at the end
    reglages.ecrireTexteStyle(2, "abcdef");
    reglages.ecrire("RetraitdeStyle", "2", "deux"); // no number: the default offset
    reglages.ecrire("couleurs", "1", "bleu");
    options([&](FrmOptions &d) {
        EXPECT_EQ(d.dossier(), QDir::homePath());
        EXPECT_EQ(perso(d, 0)->selStart(), 0);
        EXPECT_EQ(perso(d, 1)->selStart(), 6);
        EXPECT_EQ(perso(d, 2)->selStart(), 6 - markup::defautRetrait(2));
        EXPECT_EQ(d.couleur(1), QColor(0, 128, 128));
        bouton(d, "cmdOK")->click();
    });
    EXPECT_EQ(reglages.lire("Settings", "DefaultDir", {}), QDir::homePath());
    EXPECT_EQ(reglages.lire("RetraitdeStyle", "0", {}), "6");
    EXPECT_EQ(reglages.lire("RetraitdeStyle", "1", {}), "0");
    EXPECT_EQ(reglages.lire("couleurs", "1", {}), "8421376");
}

// The folder chooser opens in the folder shown; cancelling it keeps that
// folder; the chosen one is what OK stores.
TEST_F(OptionsTest, FolderChooser) {
    demarrer();
    const QString choisi = QDir::cleanPath(dossier.path());
    dialogues.dossiers = {QString(), choisi};
    options([&](FrmOptions &d) {
        d.cmdDossier_Click();
        EXPECT_EQ(d.dossier(), QDir::homePath());
        d.cmdDossier_Click();
        EXPECT_EQ(d.dossier(), choisi);
        EXPECT_EQ(controle<QLineEdit>(d, "txtDossier")->text(), choisi);
        bouton(d, "cmdOK")->click();
    });
    ASSERT_EQ(dialogues.nombre(DialoguesScript::Genre::Dossier), 2);
    EXPECT_EQ(dialogues.boites.at(0).dossier, QDir::homePath());
    EXPECT_EQ(dialogues.boites.at(1).dossier, QDir::homePath());
    EXPECT_EQ(reglages.dossierParDefaut(), choisi);
    options([&](FrmOptions &d) {
        EXPECT_EQ(d.dossier(), choisi);
        d.reject();
    });
}

// The colour dialog opens on the colour of the label being changed;
// cancelling it changes nothing; OK stores the colours and recolours the
// editor's tags at once.
TEST_F(OptionsTest, ColoursArePreselectedStoredAndApplied) {
    demarrer();
    txtRemplacer("#Ua#U &L\r\n\x0c"
                 "b");
    dialogues.couleurs = {std::nullopt, QColor(Qt::red), QColor(Qt::green)};
    options([&](FrmOptions &d) {
        d.cmdColor_Click(1);
        EXPECT_EQ(d.couleur(1), QColor(0, 128, 128)) << "a cancelled dialog changed the colour";
        d.cmdColor_Click(1);
        EXPECT_EQ(d.couleur(1), QColor(Qt::red));
        EXPECT_EQ(controle<QLabel>(d, "lblColor1")->palette().color(QPalette::WindowText),
                  QColor(Qt::red));
        d.cmdColor_Click(0);
        bouton(d, "cmdOK")->click();
    });
    ASSERT_EQ(dialogues.nombre(DialoguesScript::Genre::Couleur), 3);
    EXPECT_EQ(dialogues.boites.at(0).couleur, QColor(0, 128, 128));
    EXPECT_EQ(dialogues.boites.at(1).couleur, QColor(0, 128, 128));
    EXPECT_EQ(dialogues.boites.at(2).couleur, QColor(0, 128, 255));
    EXPECT_EQ(reglages.lire("couleurs", "0", {}), QString::number(Vert));
    EXPECT_EQ(reglages.lire("couleurs", "1", {}), QString::number(Rouge));
    EXPECT_EQ(reglages.lire("couleurs", "2", {}), "4227327");

    const std::vector<std::uint32_t> attendu = {Vert,  Vert,  0, Vert, Vert,    0,
                                                Rouge, Rouge, 0, 0,    4227327, 0};
    EXPECT_EQ(txtColore().couleurs, attendu);
}

// "Couleurs par défaut" then Annuler changes nothing; then OK stores the
// three default values and recolours with them. The stored colours are there
// before the window starts: it takes them then, and again at OK.
TEST_F(OptionsTest, DefaultColours) {
    reglages.ecrireCouleur(0, Rouge);
    reglages.ecrireCouleur(1, Rouge);
    reglages.ecrireCouleur(2, Rouge);
    demarrer();
    txtRemplacer("#Ua");
    options([&](FrmOptions &d) {
        d.cmdInitColors_Click();
        EXPECT_EQ(d.couleur(0), QColor(0, 128, 255));
        d.reject();
    });
    EXPECT_EQ(reglages.couleur(0), Rouge);
    EXPECT_EQ(txtColore().couleurs.front(), Rouge);
    options([&](FrmOptions &d) {
        bouton(d, "cmdInitColors")->click();
        bouton(d, "cmdOK")->click();
    });
    EXPECT_EQ(reglages.lire("couleurs", "0", {}), "16744448");
    EXPECT_EQ(reglages.lire("couleurs", "1", {}), "8421376");
    EXPECT_EQ(reglages.lire("couleurs", "2", {}), "4227327");
    EXPECT_EQ(txtColore().couleurs.front(), 16744448u);
}

// A settings file that cannot be written (here its folder is a file): OK says
// so and keeps the dialog open, instead of closing as if all were stored.
TEST(FrmOptionsStockage, UnwritableStoreIsReportedAndTheDialogStays) {
    QTemporaryDir dossier;
    QFile bouchon(dossier.filePath("fichier"));
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    Reglages reglages(dossier.filePath("fichier/reglages.ini"));
    DialoguesScript dialogues;
    FrmOptions options(reglages, dialogues, boiteZoneTexte);
    options.show();
    options.findChild<QPushButton *>("cmdOK")->click();
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(options.result(), 0);
    EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Message),
              QStringList{"Les options n'ont pas pu être enregistrées dans " +
                          dossier.filePath("fichier/reglages.ini") + "."});
    options.findChild<QPushButton *>("cmdCancel")->click();
    EXPECT_FALSE(options.isVisible());
}

} // namespace

} // namespace quillet::test
