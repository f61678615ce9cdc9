#include "frmmain.h"

#include "bureau/twips.h"
#include "editor/apercu/panneauapercu.h"
#include "editor/document/affichage.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/boutonsstyles.h"
#include "editor/fenetre/commandes/commandeexportparties.h"
#include "editor/fenetre/commandes/commandesbalises.h"
#include "editor/fenetre/commandes/commandesedition.h"
#include "editor/fenetre/commandes/commandesimport.h"
#include "editor/fenetre/commandes/commandesimpression.h"
#include "editor/fenetre/commandes/commandesliaison.h"
#include "editor/fenetre/commandes/commandesorthographe.h"
#include "editor/fenetre/commandes/commandesrecherche.h"
#include "editor/fenetre/commandes/commandesrecuperation.h"
#include "editor/fenetre/commandes/commandeverification.h"
#include "editor/fenetre/commandes/largeurecran.h"
#include "editor/fenetre/palettecaracteres.h"
#include "editor/fenetre/panneauverification.h"
#include "editor/fenetre/placesfenetre.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/police.h"

#include "calcfile/codec.h"
#include "calcfile/format.h"
#include "calcfile/names.h"
#include "markup/scan.h"
#include "markup/tags.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace quillet {

using bureau::px;
using bureau::rectTwips;
using bureau::twips;
using calcfile::TypeFichier;

namespace {

// Window placement defaults, and the range kept for stored sizes.
constexpr double TailleMinStockee = 1500;

} // namespace

FrmMain::FrmMain(Dialogues &dialogues, Reglages &reglages, QWidget *parent)
    : QMainWindow(parent), dialogues_(dialogues), reglages_(reglages),
      document_(std::make_unique<Document>()) {
    appliquerCouleurs();
    creerRegions();
    creerCommandes();
    creerMenus();
    // The caption of the empty document from the first moment the window
    // shows, behind a message of the start-up too; then its name and its
    // modified mark as they change.
    afficherTitre();
    connect(document_.get(), &Document::fichierChange, this, &FrmMain::afficherTitre);
    connect(document_.get(), &Document::modifieChange, this, &FrmMain::afficherTitre);
    creerApercu();
    verification_->creerPanneau(); // after the preview's dock
    // A calculator file shows on its model's screen, in the preview and in
    // the check; either stays the user's to change.
    connect(fichiers_, &CommandesFichiers::modeleOuvert, this, [this](TypeFichier type) {
        const bool ti92 = type != TypeFichier::TI89;
        apercu_->setModele(ti92 ? apercu::Modele::TI92 : apercu::Modele::TI89);
        verification_->panneau().modele().setCurrentIndex(ti92 ? 1 : 0);
    });
    setAcceptDrops(true); // a file dropped on the window opens (frmmain_depot.cpp)
    // Start-up, in order: placement, title-style buttons, the palette.
    placerFenetre();
    styles_->actualiser();
    palette_->choisirCategorie(0);
}

// The views go before the document they show.
FrmMain::~FrmMain() {
    delete orthographe_;
    delete apercu_;
    delete takeCentralWidget();
}

// The command classes over the regions, each built from the same context,
// before the menus that hold their entries. What any of them says goes to
// the status bar.
void FrmMain::creerCommandes() {
    const ContexteCommandes contexte{dialogues_, reglages_, *document_, *txt_, *statusBar(), *this};
    fichiers_ = new CommandesFichiers(contexte);
    connect(fichiers_, &CommandesFichiers::quitterDemande, this, &FrmMain::mnuFileQuit_Click);
    liaison_ = new CommandesLiaison(contexte, *fichiers_);
    balises_ = new CommandesBalises(contexte, {*tlbTags_, *styles_, *palette_});
    orthographe_ = new CommandesOrthographe(contexte);
    importations_ = new CommandesImport(contexte, *fichiers_);
    verification_ = new CommandeVerification(contexte);
    recherches_ = new CommandesRecherche(contexte);
    edition_ = new CommandesEdition(contexte, *importations_, *recherches_, *orthographe_);
    largeurEcran_ = new LargeurEcran(contexte);
    exportParties_ = new CommandeExportParties(contexte, *fichiers_);
    impression_ = new CommandesImpression(contexte, *fichiers_);
    recuperation_ = new CommandesRecuperation(contexte, *fichiers_);
    const Commandes *const toutes[] = {fichiers_,     liaison_,       balises_,    orthographe_,
                                       importations_, verification_,  recherches_, edition_,
                                       largeurEcran_, exportParties_, impression_, recuperation_};
    for (const Commandes *commandes : toutes)
        connect(commandes, &Commandes::annonce, this, [this](const QString &texte, int duree) {
            statusBar()->showMessage(texte, duree);
        });
}

void FrmMain::appliquerCouleurs() {
    document_->setCouleurs({reglages_.couleur(0), reglages_.couleur(1), reglages_.couleur(2)});
}

void FrmMain::demarrer(const QString &argument) {
    if (argument.isEmpty())
        fichiers_->nouveau();
    else
        fichiers_->ouvrirFichier(argument);
    verifierPolice();
    recuperation_->proposer();
}

// ---------------------------------------------------------------------------
// Start-up

void FrmMain::placerFenetre() {
    if (reglages_.etatFenetre() == 2) {
        // The normal placement stays the designed one while maximised.
        setGeometry(rectTwips(60, 630, 11055, 8940));
        setWindowState(Qt::WindowMaximized);
        return;
    }
    // Stored sizes far out of range fall back to their default; a size larger
    // than the screen shrinks to it, and a window off every screen comes back.
    const Reglages::Placement defaut;
    const Reglages::Placement stocke = reglages_.placement();
    auto taille = [](double valeur, double defaut) {
        return valeur < TailleMinStockee || valeur > 1e6 ? defaut : valeur;
    };
    auto position = [](double valeur) { return std::abs(valeur) > 1e6 ? 0 : valeur; };
    QRect place(px(position(stocke.gauche)), px(position(stocke.haut)),
                px(taille(stocke.largeur, defaut.largeur)),
                px(taille(stocke.hauteur, defaut.hauteur)));
    if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
        const QRect dispo = ecran->availableVirtualGeometry();
        place.setSize(place.size().boundedTo(dispo.size()));
        const QRect barreDeTitre(place.topLeft(), QSize(std::min(place.width(), 100), 30));
        if (!dispo.intersects(barreDeTitre))
            place.moveTopLeft(dispo.topLeft());
    }
    move(place.topLeft());
    resize(place.size());
}

void FrmMain::verifierPolice() {
    if (txt_->nomPolice() == QLatin1String(NomPolice))
        return;
    dialogues_.message(QStringLiteral(
        "La police de caractères ZA89 Ziza Riza 12d16 (TI89fake.fon) est soit absente soit non "
        "reconnue par Windows. Si la police est bien présente dans le répertoire Windows\\Fonts, "
        "essayez de la réinstaller manuellement.\r\nCette police est nécessaire au bon "
        "fonctionnement du programme."));
}

void FrmMain::ecrireReglagesFenetre() {
    if (isMinimized())
        return;
    ecrireReglagesApercu();
    reglages_.ecrireEtatFenetre(isMaximized() ? 2 : 0);
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    reglages_.ecrirePlacement(
        {double(twips(x())), double(twips(y())), double(twips(width())), double(twips(height()))});
}

// ---------------------------------------------------------------------------
// Status, colour reset, resize

QString FrmMain::tailleAffichee() const {
    return taille_->text();
}

bool FrmMain::eventFilter(QObject *objet, QEvent *event) {
    if (depotSurEnfant(objet, event))
        return true;
    if (objet == centralWidget() && event->type() == QEvent::Resize)
        appliquerRegleTaille();
    if (objet == txtFile_ || objet == txtPath_) {
        auto *boite = static_cast<QLineEdit *>(objet);
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            txt_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            // Focus that leaves with the whole window (another window, a menu,
            // the menu bar reached with Alt) is no leaving of the box.
            const auto raison = static_cast<QFocusEvent *>(event)->reason();
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason &&
                raison != Qt::MenuBarFocusReason) {
                // Once the focus has moved: taking it back while it moves
                // leaves the box focused without its caret.
                QTimer::singleShot(0, this, [this, boite] { verifierNomBoite(*boite); });
            }
        }
    }
    return QMainWindow::eventFilter(objet, event);
}

void FrmMain::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    appliquerRegleTaille();
}

// The rule counts the width of the central area: the window's, less the
// preview's dock when it is open.
void FrmMain::appliquerRegleTaille() {
    if (isMinimized())
        return;
    const int largeur = centralWidget()->width();
    tlbTags_->resize(largeur, tlbTags_->height());
    // A second row of name boxes moves the text area down, and shortens it;
    // narrower than the rule's limit, the places stay.
    if (twips(largeur) > LargeurMinRegle)
        placerNoms(largeur);
    const int decalage = txtFile_->y() - txtPath_->y();
    txt_->move(txt_->x(), px(HautTexte) + decalage);
    QSize taille = txt_->size();
    if (twips(largeur) > LargeurMinRegle)
        taille.setWidth(px(twips(largeur) - MargeLargeur));
    if (twips(height()) > HauteurMinRegle)
        taille.setHeight(std::max(px(375), px(twips(height()) - MargeHauteur) - decalage));
    txt_->resize(taille);
}

// ---------------------------------------------------------------------------
// Name boxes

void FrmMain::afficherNoms() {
    // Only a name that differs: the caret stays where the typing is.
    if (txtPath_->text() != courant().nomDossier)
        txtPath_->setText(courant().nomDossier);
    if (txtFile_->text() != courant().nomVariable)
        txtFile_->setText(courant().nomVariable);
}

void FrmMain::verifierNomBoite(QLineEdit &boite) {
    if (verificationNom_)
        return;
    const bool fichier = &boite == txtFile_;
    const std::string plainte =
        document_->nommer(fichier ? Document::Nom::Variable : Document::Nom::Dossier, boite.text());
    if (plainte.empty())
        return;
    verificationNom_ = true;
    boite.setFocus(Qt::OtherFocusReason);
    if (boite.hasFocus()) {
        dialogues_.message(QString::fromStdString(calcfile::phraseNom(plainte, fichier)));
    } else {
        boite.setText(fichier ? FichierCourant{}.nomVariable : FichierCourant{}.nomDossier);
    }
    verificationNom_ = false;
}

} // namespace quillet
