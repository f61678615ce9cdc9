// Building the main window's regions (tag toolbar, title-style buttons,
// palette, file toolbar, name boxes, text area, status bar) and laying out
// its menus and its file toolbar with the commands' entries.

#include "frmmain.h"

#include "bureau/twips.h"
#include "editor/document/affichage.h"
#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/boutonsstyles.h"
#include "editor/fenetre/commandes/annonceremplacements.h"
#include "editor/fenetre/commandes/commandeexportparties.h"
#include "editor/fenetre/commandes/commandesbalises.h"
#include "editor/fenetre/commandes/commandesedition.h"
#include "editor/fenetre/commandes/commandesfichiers.h"
#include "editor/fenetre/commandes/commandesimport.h"
#include "editor/fenetre/commandes/commandesimpression.h"
#include "editor/fenetre/commandes/commandesliaison.h"
#include "editor/fenetre/commandes/commandesorthographe.h"
#include "editor/fenetre/commandes/commandesrecherche.h"
#include "editor/fenetre/commandes/commandeverification.h"
#include "editor/fenetre/commandes/entreemenu.h"
#include "editor/fenetre/commandes/largeurecran.h"
#include "editor/fenetre/palettecaracteres.h"
#include "editor/fenetre/placesfenetre.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/police.h"

#include "calcfile/format.h"
#include "calcfile/names.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <utility>

namespace quillet {

using bureau::px;
using bureau::rectTwips;

namespace {

// The name boxes take only characters that a calculator code shows, and as
// many as a name holds: what a paste or a key adds past that is cut, and
// `signaler` is told what.
class ValidateurNom : public QValidator {
public:
    ValidateurNom(std::function<void(const QString &)> signaler, QObject *parent)
        : QValidator(parent), signaler_(std::move(signaler)) {}

    State validate(QString &texte, int &curseur) const override {
        if (!toutAffichable(texte))
            return Invalid;
        constexpr auto longueur = qsizetype(calcfile::LongueurNom);
        if (texte.size() > longueur) {
            const QString coupe = texte.mid(longueur);
            texte.truncate(longueur);
            curseur = std::min(curseur, int(longueur));
            signaler_(coupe);
        }
        return Acceptable;
    }

private:
    std::function<void(const QString &)> signaler_;
};

// What the text variable takes in the calculator's memory, in the words of
// `calctext info`, the count as the program's locale writes it: "40 007" in
// French.
QString texteTaille(std::size_t taille) {
    return QStringLiteral("Taille de la variable : ") + QLocale().toString(qulonglong(taille)) +
           QStringLiteral(" octets");
}

} // namespace

void FrmMain::creerRegions() {
    auto *centre = new QWidget(this);
    setCentralWidget(centre);

    // The tag toolbar across the top, all of its buttons visible at the
    // window's designed width; the four title-style buttons (Alt and the
    // caption's underlined letter press them); the special-character palette.
    // They ask for insertions, which the markup commands make.
    tlbTags_ = new BarreBalises(centre);
    tlbTags_->setGeometry(0, 0, width(), px(HauteurBalises));
    styles_ = new BoutonsStyles(reglages_, centre);
    styles_->move(px(150), px(600));
    palette_ = new PaletteCaracteres(centre);
    // Wide enough for the sixth column of buttons.
    palette_->setGeometry(rectTwips(150, 2520, 2340, 4560));

    // The file toolbar, which the menus fill (creerMenus).
    tlbFile_ = new QToolBar(centre);
    tlbFile_->setObjectName(QStringLiteral("tlbFile"));
    tlbFile_->setMovable(false);
    tlbFile_->setIconSize(QSize(16, 16));
    tlbFile_->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));
    tlbFile_->setGeometry(rectTwips(2520, 600, 1080, 390));

    // The two calculator name boxes, views of the record's names.
    txtPath_ = creerBoiteNom("txtPath", "nom de dossier", Document::Nom::Dossier);
    txtFile_ = creerBoiteNom("txtFile", "nom de variable", Document::Nom::Variable);
    afficherNoms();
    connect(document_.get(), &Document::fichierChange, this, &FrmMain::afficherNoms);
    // Each box has its caption before it.
    const char *const legendes[] = {"Dossier :", "Variable :"};
    QLineEdit *const boites[] = {txtPath_, txtFile_};
    for (int i = 0; i < 2; ++i) {
        lblNom_[i] = new QLabel(QString::fromUtf8(legendes[i]), centre);
        lblNom_[i]->setObjectName(i == 0 ? QStringLiteral("lblPath") : QStringLiteral("lblFile"));
        lblNom_[i]->setBuddy(boites[i]);
        lblNom_[i]->adjustSize();
    }

    // The text area, a view of the document.
    txt_ = new ZoneTexte(*document_, centre);
    txt_->setObjectName(QStringLiteral("txt"));
    txt_->setGeometry(rectTwips(GaucheTexte, HautTexte, 7320, 6495));
    txt_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(document_.get(), &Document::finsDeLigneChangees, this, [this](int nombre) {
        statusBar()->showMessage(finsDeLigneChangees(std::size_t(nombre), QString()));
    });
    connect(document_.get(), &Document::caracteresRemplaces, this,
            [this](const charset::Substitutions &substitutions) {
                annoncerRemplacements(
                    substitutions,
                    [this](const QString &texte) { statusBar()->showMessage(texte); }, dialogues_);
            });
    txt_->installEventFilter(this);
    txt_->viewport()->installEventFilter(this);
    // Typing goes to the text from the start.
    txt_->setFocus(Qt::OtherFocusReason);
    connect(document_.get(), &Document::tailleChangee, this, [this](std::size_t octets) {
        taille_->setText(texteTaille(octets));
        // The size shown is the variable's plus 2: past the largest, the text
        // no longer fits a calculator file, which is said once as it happens.
        const bool tropLong = octets > calcfile::MaxTailleLue + 2;
        if (tropLong && !tropLong_)
            statusBar()->showMessage(QStringLiteral("Trop long pour un fichier de calculatrice : "
                                                    "s'enregistre en texte brut."));
        tropLong_ = tropLong;
    });

    // The status bar: credits, then the size on the calculator.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    credits_ = new QLabel(
        QStringLiteral("Quillet : textes pour Pagelume sur TI-89, TI-92 et TI-92 Plus"), this);
    taille_ = new QLabel(texteTaille(document_->tailleSurTI()), this);
    taille_->setObjectName(QStringLiteral("taille"));
    taille_->setToolTip(QStringLiteral(
        "Place de la variable texte dans la mémoire de la calculatrice : les octets du texte, "
        "plus 6 (sa taille, la position du curseur, la fin et le type)"));
    statusBar()->addWidget(credits_, 1);
    statusBar()->addPermanentWidget(taille_);
}

QLineEdit *FrmMain::creerBoiteNom(const char *nom, const char *infobulle, Document::Nom quel) {
    auto *boite = new QLineEdit(centralWidget());
    boite->setObjectName(QString::fromLatin1(nom));
    const QString quoi = QString::fromUtf8(infobulle);
    boite->setToolTip(quoi);
    boite->setValidator(new ValidateurNom(
        [this, boite, quoi](const QString &coupe) {
            const QString phrase =
                QStringLiteral("Un %1 a au plus %2 caractères : « %3 » n'a pas été pris.")
                    .arg(quoi)
                    .arg(calcfile::LongueurNom)
                    .arg(coupe);
            statusBar()->showMessage(phrase, 10000);
            if (boite->isVisible())
                QToolTip::showText(boite->mapToGlobal(QPoint(0, boite->height())), phrase, boite);
        },
        boite));
    boite->setFont(policeBoites());
    boite->setGeometry(rectTwips(quel == Document::Nom::Dossier ? 3720 : 5400, 600, 1560, 375));
    boite->installEventFilter(this);
    // What the box holds is the record's name; the record's check of it
    // comes when the box is left.
    connect(boite, &QLineEdit::textChanged, this,
            [this, quel](const QString &texte) { document_->nommer(quel, texte); });
    return boite;
}

// The menus, and the file toolbar with the File menu's own entries.
void FrmMain::creerMenus() {
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("mnuFile"));
    fichier->addActions({&fichiers_->actionNouveau(), &fichiers_->actionOuvrir(),
                         &fichiers_->actionEnregistrer(), &fichiers_->actionEnregistrerSous()});
    fichier->addAction(&importations_->actionImporter());
    exportParties_->ajouterAuMenu(*fichier);
    fichier->addSeparator();
    impression_->ajouterAuMenu(*fichier);
    fichier->addSeparator();
    fichier->addMenu(&fichiers_->menuRecents());
    fichier->addSeparator();
    fichier->addAction(&fichiers_->actionQuitter());

    QMenu *edition = menuBar()->addMenu(QStringLiteral("&Édition"));
    edition->setObjectName(QStringLiteral("mnuEdit"));
    edition_->ajouterAuMenu(*edition);
    edition->addSeparator();
    recherches_->ajouterAuMenu(*edition);

    QMenu *outils = menuBar()->addMenu(QStringLiteral("&Outils"));
    outils->setObjectName(QStringLiteral("mnuTools"));
    balises_->ajouterAuMenu(*outils);
    largeurEcran_->ajouterAuMenu(*outils);
    mnuToolsApercu_ = entreeMenu(*outils, "mnuToolsApercu", QStringLiteral("&Aperçu de l'écran"),
                                 this, &FrmMain::mnuToolsApercu_Click, Qt::Key_F11);
    verification_->ajouterAuMenu(*outils);
    outils->addSeparator();
    orthographe_->ajouterAuMenu(*outils);
    outils->addSeparator();
    outils->addActions({&liaison_->actionEnvoyer(), &liaison_->actionRecevoir()});
    outils->addSeparator();
    entreeMenu(*outils, "mnuToolsOptions", QStringLiteral("&Options..."), this,
               &FrmMain::mnuToolsOptions_Click);

    QMenu *aide = menuBar()->addMenu(QStringLiteral("?"));
    aide->setObjectName(QStringLiteral("mnuHelp"));
    entreeMenu(*aide, "mnuHelpContent", QStringLiteral("&Aide"), this,
               &FrmMain::mnuHelpContent_Click, Qt::Key_F1);
    entreeMenu(*aide, "mnuHelpAbout", QStringLiteral("À &propos de Quillet"), this,
               &FrmMain::mnuHelpAbout_Click);

    // The File menu's own entries: one command and one enable state for
    // both. Their pictures show on the toolbar only; their tooltips are the
    // toolbar's.
    const struct {
        QAction &action;
        const char *cle;
        const char *infobulle;
        QStyle::StandardPixmap image;
    } boutonsFichier[] = {
        {fichiers_->actionNouveau(), "new", "nouveau", QStyle::SP_FileIcon},
        {fichiers_->actionOuvrir(), "open", "ouvrir", QStyle::SP_DialogOpenButton},
        {fichiers_->actionEnregistrer(), "save", "enregistrer", QStyle::SP_DialogSaveButton},
    };
    for (const auto &bouton : boutonsFichier) {
        bouton.action.setIcon(style()->standardIcon(bouton.image));
        bouton.action.setIconVisibleInMenu(false);
        bouton.action.setData(QString::fromLatin1(bouton.cle));
        bouton.action.setToolTip(QString::fromUtf8(bouton.infobulle));
        tlbFile_->addAction(&bouton.action);
    }
}

// The name boxes after the file toolbar, each with its caption, as wide as
// eight characters need; where the central area is too narrow for both, the
// variable's goes under the folder's.
void FrmMain::placerNoms(int largeur) {
    const int gauche = tlbFile_->geometry().right() + 1 + px(120);
    const int haut = px(600);
    const QFontMetrics mesure(txtPath_->font());
    const int largeurBoite =
        std::min(px(1560), mesure.horizontalAdvance(QString(9, u'M')) +
                               2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4);
    const int ecart = px(120);
    QLineEdit *const boites[] = {txtPath_, txtFile_};
    int x = gauche;
    int y = haut;
    for (int i = 0; i < 2; ++i) {
        const int place = lblNom_[i]->width() + 4 + largeurBoite;
        if (i == 1 && x + place > largeur) {
            x = gauche;
            y += px(480);
        }
        lblNom_[i]->move(x, y + (px(375) - lblNom_[i]->height()) / 2);
        boites[i]->setGeometry(x + lblNom_[i]->width() + 4, y, largeurBoite, px(375));
        x += place + ecart;
    }
}

} // namespace quillet
