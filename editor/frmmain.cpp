/*
 * Assembles the main window from widgets placed at fixed twip positions, and runs its start-up,
 * change tracking and name checks. The constructor builds the regions and menus, then places the
 * window and fills the style buttons and the palette; demarrer brings in a document afterwards. A
 * text change goes through txt_Change, which shifts the former text and caret into a one-step undo
 * slot and refreshes the size label, unless bloquerChange_ is up. eventFilter watches the text
 * area and the name boxes, and sends a box that loses the focus to verifierNomBoite.
 */
#include "frmmain.h"

#include "editor/affichage.h"
#include "editor/police.h"
#include "editor/reglages.h"
#include "editor/zonetexte.h"

#include "calcfile/codec.h"
#include "calcfile/format.h"
#include "calcfile/names.h"
#include "charset/palette.h"
#include "markup/scan.h"
#include "markup/tags.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QValidator>

#include <algorithm>
#include <cmath>

using calcfile::TypeFichier;

namespace {

// Window and control geometry is designed in twips, 15 to a logical pixel.
constexpr double TwipsParPixel = 15.0;

// Rounds to the nearest pixel: 375 twips give 25 pixels, 110 give 7. Going back with twips() is
// exact for whole pixels, but 110 twips come back as 105.
int px(double twips) {
    return static_cast<int>(std::lround(twips / TwipsParPixel));
}
int twips(int pixels) {
    return pixels * static_cast<int>(TwipsParPixel);
}
QRect rectTwips(int gauche, int haut, int largeur, int hauteur) {
    return {px(gauche), px(haut), px(largeur), px(hauteur)};
}

// Designed places, in twips.
constexpr int HauteurBalises = 540;
constexpr int GaucheTexte = 2520;
constexpr int HautTexte = 1020;
constexpr int MargeLargeur = 2590; // window width - text area width
constexpr int MargeHauteur = 2080; // window height - text area height
constexpr int LargeurMinRegle = 2600;
constexpr int HauteurMinRegle = 2080;

// Window placement defaults, and the range kept for stored sizes.
constexpr double LargeurDefaut = 10500;
constexpr double HauteurDefaut = 8700;
// In twips: 100 pixels.
constexpr double TailleMinStockee = 1500;

const QString Settings = QStringLiteral("Settings");

// The name boxes take only characters that a calculator code shows.
class ValidateurNom : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid, not Intermediate, makes the line edit refuse the keystroke or paste at once.
    // Whether the characters make a correct name is left to verifierNomBoite, when the focus
    // leaves the box.
    State validate(QString &texte, int &) const override {
        return toutAffichable(texte) ? Acceptable : Invalid;
    }
};

// The small triangle of a screen-width marker, pointing down at the text area.
class Repere : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::Antialiasing);
        // The last column and row drawn on are one less than the size; lines at the full width or
        // height would fall outside the widget.
        const double l = width() - 1, h = height() - 1;
        peintre.drawLine(QPointF(0, 0), QPointF(l, 0));
        peintre.drawLine(QPointF(0, 0), QPointF(l / 2, h));
        peintre.drawLine(QPointF(l, 0), QPointF(l / 2, h));
    }
};

QString texteTaille(std::size_t taille) {
    return QStringLiteral("taille sur TI :  ") + QString::number(taille) +
           QStringLiteral(" octets     ");
}

} // namespace

FrmMain::FrmMain(Dialogues &dialogues, Reglages &reglages, QWidget *parent)
    : QMainWindow(parent), dialogues_(dialogues), reglages_(reglages) {
    setWindowTitle(QStringLiteral("Quillet"));
    // The regions must exist before the window is placed, because sizing it leads to resizeEvent,
    // which uses the tag toolbar and the text area.
    creerRegions();
    creerMenus();
    // Start-up, in order: placement, title-style buttons, the palette.
    placerFenetre();
    premierDialogue_ = true;
    afficherStyles();
    afficherPalette(0);
}

FrmMain::~FrmMain() = default;

// An empty argument starts a new document, another one is opened as a file. The font check comes
// last in both cases, so its message appears once the document has been dealt with.
void FrmMain::demarrer(const QString &argument) {
    if (argument.isEmpty())
        mnuFileNew_Click();
    else
        ouvrirFichier(argument);
    verifierPolice();
}

// ---------------------------------------------------------------------------
// The window's regions and menus

void FrmMain::creerRegions() {
    auto *centre = new QWidget(this);
    setCentralWidget(centre);

    // The tag toolbar across the top; its commands come later.
    tlbTags_ = new QToolBar(centre);
    tlbTags_->setObjectName(QStringLiteral("tlbTags"));
    tlbTags_->setMovable(false);
    // The window does not have its final size yet; resizeEvent stretches the toolbar to the
    // central widget later.
    tlbTags_->setGeometry(0, 0, width(), px(HauteurBalises));
    tlbTags_->setFont(policeCalculatrice());
    // Qt reads a single & in an action's text as the mark of an access key and hides it, so a tag
    // such as "&C" has to be doubled to "&&C" to show whole. The labels are converted with an
    // explicit length, not up to a terminating zero.
    auto ajouterBalise = [this](const markup::BoutonBalise &bouton, const QString &face) {
        QAction *action = tlbTags_->addAction(QString(face).replace('&', QStringLiteral("&&")));
        action->setData(QString::fromUtf8(bouton.cle.data(), qsizetype(bouton.cle.size())));
        action->setToolTip(
            QString::fromUtf8(bouton.infobulle.data(), qsizetype(bouton.infobulle.size())));
        action->setStatusTip(
            QString::fromUtf8(bouton.description.data(), qsizetype(bouton.description.size())));
        action->setEnabled(false);
    };
    ajouterBalise(markup::BoutonSignet, versAffichage(std::string(1, markup::Signet)));
    for (const auto &bouton : markup::boutonsBalises()) {
        // `fermeture` counts the closing characters at the end of `texte`, which the button's face
        // leaves out: six characters with a `fermeture` of 2 show the first four. It must not
        // exceed the text's length.
        const auto ouverture = bouton.texte.substr(0, bouton.texte.size() - bouton.fermeture);
        ajouterBalise(bouton, versAffichage(ouverture));
    }

    // The four title-style buttons.
    for (int n = 0; n < 4; ++n) {
        cmdPerso_[n] = new QPushButton(centre);
        cmdPerso_[n]->setObjectName(QStringLiteral("cmdPerso%1").arg(n));
        // Tops at 600, 1080, 1560 and 2040 twips; the last button ends at 2415, just above the
        // palette's frame at 2520.
        cmdPerso_[n]->setGeometry(rectTwips(150, 600 + 480 * n, 2160, 375));
        cmdPerso_[n]->setEnabled(false);
    }

    // The special-character palette.
    fraSpechar_ = new QGroupBox(QStringLiteral("Caractères spéciaux"), centre);
    fraSpechar_->setObjectName(QStringLiteral("fraSpechar"));
    fraSpechar_->setGeometry(rectTwips(150, 2520, 2280, 4560));
    cboCharcategory_ = new QComboBox(fraSpechar_);
    cboCharcategory_->setObjectName(QStringLiteral("cboCharcategory"));
    cboCharcategory_->setGeometry(rectTwips(120, 300, 2040, 315));
    for (const auto &categorie : charset::categories())
        cboCharcategory_->addItem(
            QString::fromUtf8(categorie.libelle.data(), qsizetype(categorie.libelle.size())));
    cboCharcategory_->setEnabled(false);
    for (int i = 0; i < charset::NombreBoutons; ++i) {
        auto *bouton = new QPushButton(fraSpechar_);
        bouton->setObjectName(QStringLiteral("cmdSpechar%1").arg(i));
        // Six buttons a row: button 7 is in column 1 of row 1, at 480 and 1200 twips. The step of
        // 360 is one pixel less than the size of 375, so neighbours share an edge.
        bouton->setGeometry(rectTwips(120 + 360 * (i % 6), 840 + 360 * (i / 6), 375, 375));
        bouton->setFont(policeCalculatrice());
        // Clicking a palette button leaves the keyboard focus where it was, so the caret stays
        // active in the text.
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->setEnabled(false);
        cmdSpechar_[i] = bouton;
    }

    // The file toolbar.
    tlbFile_ = new QToolBar(centre);
    tlbFile_->setObjectName(QStringLiteral("tlbFile"));
    tlbFile_->setMovable(false);
    tlbFile_->setIconSize(QSize(16, 16));
    tlbFile_->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));
    tlbFile_->setGeometry(rectTwips(2520, 600, 1080, 390));
    const struct {
        const char *cle;
        const char *infobulle;
        QStyle::StandardPixmap image;
    } boutonsFichier[] = {
        {"new", "nouveau", QStyle::SP_FileIcon},
        {"open", "ouvrir", QStyle::SP_DialogOpenButton},
        {"save", "enregistrer", QStyle::SP_DialogSaveButton},
    };
    for (const auto &bouton : boutonsFichier) {
        QAction *action = tlbFile_->addAction(style()->standardIcon(bouton.image),
                                              QString::fromUtf8(bouton.infobulle));
        action->setData(QString::fromLatin1(bouton.cle));
        action->setToolTip(QString::fromUtf8(bouton.infobulle));
    }
    // One handler serves the whole toolbar: the key stored as the action's data tells which button
    // was pressed, so the keys in the table above must match those tlbFile_ButtonClick knows.
    connect(tlbFile_, &QToolBar::actionTriggered, this,
            [this](QAction *action) { tlbFile_ButtonClick(action->data().toString()); });

    // The two calculator name boxes.
    auto creerBoite = [this, centre](const char *nom, const char *infobulle, int gauche,
                                     const QString &texte) {
        auto *boite = new QLineEdit(texte, centre);
        boite->setObjectName(QString::fromLatin1(nom));
        boite->setToolTip(QString::fromUtf8(infobulle));
        boite->setMaxLength(static_cast<int>(calcfile::LongueurNom));
        boite->setValidator(new ValidateurNom(boite));
        boite->setFont(policeCalculatrice());
        boite->setGeometry(rectTwips(gauche, 600, 1560, 375));
        // Brings the box's Escape key and its loss of focus to eventFilter.
        boite->installEventFilter(this);
        // Connected after the box has its first text, so building it does not mark the record as
        // modified. textChanged also fires when code calls setText with a different name, as
        // demanderNomVariable may, and that does mark it.
        connect(boite, &QLineEdit::textChanged, this, [this] { fichier_.modifie = true; });
        return boite;
    };
    txtPath_ = creerBoite("txtPath", "nom de dossier", 3720, QStringLiteral("main"));
    txtFile_ = creerBoite("txtFile", "nom de variable", 5400, QStringLiteral("untitled"));

    // The screen-width markers; their commands come later.
    auto creerEtiquette = [centre](const QString &texte, QRect place, const QString &infobulle) {
        auto *etiquette = new QLabel(texte, centre);
        QFont petite = etiquette->font();
        petite.setPointSizeF(7);
        etiquette->setFont(petite);
        etiquette->setGeometry(place);
        // The designed width is for the designed font; never cut the caption.
        if (etiquette->sizeHint().width() > place.width())
            etiquette->resize(etiquette->sizeHint().width(), place.height());
        etiquette->setToolTip(infobulle);
        return etiquette;
    };
    creerEtiquette(QStringLiteral("Largeur de l'écran"), rectTwips(7800, 720, 1335, 255), {})
        ->setObjectName(QStringLiteral("lblLargeur"));
    creerEtiquette(QStringLiteral("TI-89"), rectTwips(7080, 660, 405, 195),
                   QStringLiteral("F9 : 26 caractères de large"))
        ->setObjectName(QStringLiteral("Label1"));
    creerEtiquette(QStringLiteral("TI-92"), rectTwips(9615, 660, 375, 195),
                   QStringLiteral("F12 : 40 caractères de large"))
        ->setObjectName(QStringLiteral("Label2"));
    (new Repere(centre))->setGeometry(rectTwips(7160, 900, 200, 110));
    (new Repere(centre))->setGeometry(rectTwips(9690, 900, 200, 110));

    // The text area, and its hidden scratch twin.
    txt_ = new ZoneTexte(centre);
    txt_->setObjectName(QStringLiteral("txt"));
    txt_->setGeometry(rectTwips(GaucheTexte, HautTexte, 7320, 6495));
    txt_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(txt_, &ZoneTexte::change, this, &FrmMain::txt_Change);
    connect(txt_, &ZoneTexte::caractereRefuse, this, [this](const QString &caractere) {
        statusBar()->showMessage(
            QStringLiteral("Caractère absent de la calculatrice, non inséré : ") + caractere, 5000);
    });
    txt_->installEventFilter(this);
    // Both need the filter: key presses go to the text area itself, but mouse releases go to its
    // viewport.
    txt_->viewport()->installEventFilter(this);
    // Not connected to txt_Change, so work done in it leaves the undo slot, the modified flag and
    // the size label alone.
    txtTemp_ = new ZoneTexte(centre);
    txtTemp_->setObjectName(QStringLiteral("txtTemp"));
    txtTemp_->hide();

    // The status bar: credits, then the size on the calculator.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    credits_ = new QLabel(
        QStringLiteral("Quillet : textes pour Pagelume sur TI-89, TI-92 et TI-92 Plus"), this);
    // Holds this text until the first txt_Change puts a size in its place.
    taille_ = new QLabel(QStringLiteral("size"), this);
    taille_->setObjectName(QStringLiteral("taille"));
    // A temporary message, such as the one for a refused character, hides the credits while it
    // shows; the size is a permanent widget and stays in view.
    statusBar()->addWidget(credits_, 1);
    statusBar()->addPermanentWidget(taille_);
}

void FrmMain::creerMenus() {
    auto entree = [this](QMenu *menu, const char *nom, const QString &texte,
                         const QKeySequence &raccourci = {}) {
        QAction *action = menu->addAction(texte);
        action->setObjectName(QString::fromLatin1(nom));
        // An empty key sequence, the default, gives the action no shortcut.
        action->setShortcut(raccourci);
        return action;
    };
    // Entries whose commands are not there yet stay disabled.
    auto inactive = [&](QMenu *menu, const char *nom, const QString &texte,
                        const QKeySequence &raccourci = {}) {
        // Disabling the action silences its shortcut as well, so F5 or Ctrl+F triggers nothing
        // from the menu.
        entree(menu, nom, texte, raccourci)->setEnabled(false);
    };

    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("mnuFile"));
    connect(entree(fichier, "mnuFileNew", QStringLiteral("&Nouveau"), Qt::CTRL | Qt::Key_N),
            &QAction::triggered, this, &FrmMain::mnuFileNew_Click);
    connect(entree(fichier, "mnuFileOpen", QStringLiteral("&Ouvrir..."), Qt::CTRL | Qt::Key_O),
            &QAction::triggered, this, &FrmMain::mnuFileOpen_Click);
    connect(entree(fichier, "mnuFileSave", QStringLiteral("&Enregistrer"), Qt::CTRL | Qt::Key_S),
            &QAction::triggered, this, &FrmMain::mnuFileSave_Click);
    connect(entree(fichier, "mnuFileSaveas", QStringLiteral("En&registrer sous...")),
            &QAction::triggered, this, &FrmMain::mnuFileSaveas_Click);
    fichier->addSeparator();
    connect(entree(fichier, "mnuFileQuit", QStringLiteral("&Quitter")), &QAction::triggered, this,
            &FrmMain::mnuFileQuit_Click);

    QMenu *edition = menuBar()->addMenu(QStringLiteral("&Edition"));
    edition->setObjectName(QStringLiteral("mnuEdit"));
    inactive(edition, "mnuEditUndo", QStringLiteral("&Annuler"));
    edition->addSeparator();
    inactive(edition, "mnuEditCut", QStringLiteral("Cou&per"));
    inactive(edition, "mnuEditCopy", QStringLiteral("Co&pier"));
    inactive(edition, "mnuEditPaste", QStringLiteral("C&oller"));
    inactive(edition, "mnuEditSuppr", QStringLiteral("Supprimer"));
    inactive(edition, "mnuEditSelectall", QStringLiteral("Tout sélectionner"),
             Qt::CTRL | Qt::Key_A);
    edition->addSeparator();
    inactive(edition, "mnuEditFind", QStringLiteral("Rechercher..."), Qt::CTRL | Qt::Key_F);
    inactive(edition, "mnuEditFindnext", QStringLiteral("Rechercher le suivant"), Qt::Key_F3);

    QMenu *outils = menuBar()->addMenu(QStringLiteral("&Outils"));
    outils->setObjectName(QStringLiteral("mnuTools"));
    QMenu *spechar = outils->addMenu(QStringLiteral("&Caractères spéciaux..."));
    spechar->setObjectName(QStringLiteral("mnuToolsSpechar"));
    inactive(spechar, "mnuToolsSpecharMath", QStringLiteral("Math"), Qt::Key_F5);
    inactive(spechar, "mnuToolsSpecharGrec", QStringLiteral("Grec"), Qt::Key_F6);
    inactive(spechar, "mnuToolsSpecharInternational", QStringLiteral("International"), Qt::Key_F7);
    inactive(spechar, "mnuToolsSpecharDivers", QStringLiteral("Divers"), Qt::Key_F8);
    spechar->addSeparator();
    inactive(spechar, "mnuToolsSpecharTable", QStringLiteral("Voir la table des caractères"),
             Qt::CTRL | Qt::Key_W);
    inactive(outils, "mnuToolsInsertbp", QStringLiteral("Insérer un &signet"), Qt::Key_F2);
    inactive(outils, "mnuToolsSeebp", QStringLiteral("&Voir les signets..."), Qt::Key_F4);
    QMenu *largeur = outils->addMenu(QStringLiteral("Largeur de l'écran"));
    largeur->setObjectName(QStringLiteral("mnuToolsVerif"));
    inactive(largeur, "mnuToolsVerif89", QStringLiteral("TI-89"), Qt::Key_F9);
    inactive(largeur, "mnuToolsVerif92", QStringLiteral("TI-92"), Qt::Key_F12);
    outils->addSeparator();
    inactive(outils, "mnuToolsOptions", QStringLiteral("&Options..."));

    QMenu *aide = menuBar()->addMenu(QStringLiteral("?"));
    aide->setObjectName(QStringLiteral("mnuHelp"));
    inactive(aide, "mnuHelpContent", QStringLiteral("&Aide"), Qt::Key_F1);
    inactive(aide, "mnuHelpAbout", QStringLiteral("À &propos de Quillet"));
}

// ---------------------------------------------------------------------------
// Start-up

void FrmMain::placerFenetre() {
    // The values are those ecrireReglagesFenetre stores: 2 for maximised, 0 otherwise. A value
    // other than 2 takes the normal path below.
    const int etat = reglages_.lireEntier(Settings, QStringLiteral("MainState"), 0);
    if (etat == 2) {
        // The normal placement stays the designed one while maximised.
        setGeometry(rectTwips(60, 630, 11055, 8940));
        // Set after the geometry, so that leaving the maximised state gives a window of 737 by 596
        // pixels. The stored position and size are not read in this case.
        setWindowState(Qt::WindowMaximized);
        return;
    }
    auto lire = [this](const char *cle, double defaut) {
        return reglages_.lireReel(Settings, QString::fromLatin1(cle), defaut);
    };
    // Stored sizes far out of range fall back to their default; a size larger
    // than the screen shrinks to it, and a window off every screen comes back.
    auto taille = [&](const char *cle, double defaut) {
        // A stored width of 900 twips, 60 pixels, gives the default 10500, while 1500 itself is
        // kept. The upper limit also keeps the pixel value well within an int.
        const double valeur = lire(cle, defaut);
        return valeur < TailleMinStockee || valeur > 1e6 ? defaut : valeur;
    };
    auto position = [&](const char *cle) {
        // Negative positions are kept, as a screen left of or above the main one has them; beyond
        // a million twips either way, the window goes to 0.
        const double valeur = lire(cle, 0);
        return std::abs(valeur) > 1e6 ? 0 : valeur;
    };
    QRect place(px(position("MainLeft")), px(position("MainTop")),
                px(taille("MainWidth", LargeurDefaut)), px(taille("MainHeight", HauteurDefaut)));
    if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
        // Spans all the screens of the virtual desktop, so a window left on a second screen stays
        // there, and the size is limited by the whole desktop, not by one screen.
        const QRect dispo = ecran->availableVirtualGeometry();
        place.setSize(place.size().boundedTo(dispo.size()));
        // A strip of at most 100 by 30 pixels at the window's top left stands for the title bar,
        // the part needed to drag it. With the desktop starting at 0, a window 700 wide at -650 is
        // brought back although its right edge would show, because its strip ends before 0.
        const QRect barreDeTitre(place.topLeft(), QSize(std::min(place.width(), 100), 30));
        if (!dispo.intersects(barreDeTitre))
            place.moveTopLeft(dispo.topLeft());
    }
    // move() places the frame and resize() sizes the inside, matching the x(), y(), width() and
    // height() that ecrireReglagesFenetre saves. Using setGeometry here would put the inside where
    // the frame was, and the window would creep by the height of its title bar from one run to the
    // next.
    move(place.topLeft());
    resize(place.size());
}

// The button number, "0" to "3", is the key in both settings groups. The name goes on the button's
// face and the style's text in its tooltip, with the markup defaults where nothing is stored.
void FrmMain::afficherStyles() {
    for (int n = 0; n < 4; ++n) {
        const QString cle = QString::number(n);
        const auto nom = markup::defautNomStyle(n);
        cmdPerso_[n]->setText(reglages_.lire(QStringLiteral("NomdeStyle"), cle,
                                             QString::fromUtf8(nom.data(), qsizetype(nom.size()))));
        cmdPerso_[n]->setToolTip(reglages_.lire(QStringLiteral("TextedeStyle"), cle,
                                                versAffichage(markup::defautTexte(n))));
    }
}

// Fills the buttons from the start and hides those left over: a category of 20 codes shows buttons
// 0 to 19. Codes beyond the number of buttons are not shown. The category must exist: a negative
// one turns into a huge index, and at() throws for it as for one past the end.
void FrmMain::afficherPalette(int categorie) {
    const auto &codes = charset::categories().at(static_cast<std::size_t>(categorie)).codes;
    cboCharcategory_->setCurrentIndex(categorie);
    for (std::size_t i = 0; i < cmdSpechar_.size(); ++i) {
        QPushButton *bouton = cmdSpechar_[i];
        bouton->setVisible(i < codes.size());
        if (i < codes.size())
            bouton->setText(versAffichage(std::string(1, static_cast<char>(codes[i]))));
    }
}

void FrmMain::verifierPolice() {
    // The comparison is on the exact family name the text area reports. Another name brings a
    // warning, and the program goes on.
    if (txt_->nomPolice() == QLatin1String("ZA89 Ziza Riza 12d16"))
        return;
    dialogues_.message(QStringLiteral(
        "La police de caractères ZA89 Ziza Riza 12d16 (TI89fake.fon) est soit absente soit non "
        "reconnue par Windows. Si la police est bien présente dans le répertoire Windows\\Fonts, "
        "essayez de la réinstaller manuellement.\r\nCette police est nécessaire au bon "
        "fonctionnement du programme."));
}

void FrmMain::ecrireReglagesFenetre() {
    // A minimised window has no placement worth keeping: the settings stay as they were last
    // written.
    if (isMinimized())
        return;
    reglages_.ecrire(Settings, QStringLiteral("MainState"),
                     isMaximized() ? QStringLiteral("2") : QStringLiteral("0"));
    // The state has been written, but not the size, which is the screen's: the last normal
    // placement stays stored for a later start.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Whole pixels times 15 come back unchanged through px(): x() at 40 is stored as 600 and read
    // as 40 again.
    reglages_.ecrire(Settings, QStringLiteral("MainLeft"), QString::number(twips(x())));
    reglages_.ecrire(Settings, QStringLiteral("MainTop"), QString::number(twips(y())));
    reglages_.ecrire(Settings, QStringLiteral("MainWidth"), QString::number(twips(width())));
    reglages_.ecrire(Settings, QStringLiteral("MainHeight"), QString::number(twips(height())));
}

// ---------------------------------------------------------------------------
// Change handling, colour reset, resize

void FrmMain::txt_Change() {
    // While the flag is up, a change made by the program itself does not take the undo slot.
    if (bloquerChange_)
        return;
    std::string texte = txt_->text();
    // The order matters: the former text must move to the undo slot before the new one takes its
    // place. After "a", "ab" and "abc", the slot holds "ab" and the current text is "abc"; "a" is
    // gone.
    texteAnnuler_ = std::move(texteActuel_);
    texteActuel_ = std::move(texte);
    // The caret shifts in the same way, so that the undo slot pairs the former text with the caret
    // recorded along with it.
    curseurAnnuler_ = curseurActuel_;
    curseurActuel_ = txt_->selStart();
    fichier_.modifie = !texteActuel_.empty();
    annulerPossible_ = true;
    taille_->setText(texteTaille(calcfile::tailleSurTI(texteActuel_)));
}

QString FrmMain::tailleAffichee() const {
    return taille_->text();
}

void FrmMain::reinitialiserCouleur() {
    // Setting a colour may signal a change, which must not count as an edit. The flag does not
    // nest: it is down on return, whatever it was before.
    bloquerChange_ = true;
    // With characters selected, the colour is left alone, since resetting it would recolour them.
    if (txt_->selLength() == 0)
        txt_->setSelColor(0);
    bloquerChange_ = false;
}

bool FrmMain::eventFilter(QObject *objet, QEvent *event) {
    // The filter runs before the widget handles the event, so the colour is reset before a pressed
    // key inserts its character. The event then goes on to the widget as usual.
    if ((objet == txt_ && event->type() == QEvent::KeyPress) ||
        (objet == txt_->viewport() && event->type() == QEvent::MouseButtonRelease)) {
        reinitialiserCouleur();
    } else if (objet == txtFile_ || objet == txtPath_) {
        auto *boite = static_cast<QLineEdit *>(objet);
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            // Moving the focus sends the box a FocusOut, whose reason is not one of those excluded
            // below, so leaving with Escape still checks the name. Returning true then keeps the
            // key from the box.
            txt_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            // Focus that leaves with the whole window (another window, a menu)
            // is no leaving of the box.
            const auto raison = static_cast<QFocusEvent *>(event)->reason();
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
                verifierNomBoite(*boite);
        }
    }
    return QMainWindow::eventFilter(objet, event);
}

void FrmMain::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // A minimised window keeps the sizes of its contents, ready for when it is restored.
    if (isMinimized())
        return;
    tlbTags_->resize(centralWidget()->width(), tlbTags_->height());
    QSize taille = txt_->size();
    // An 11055-twip window gives a text area of 8465 twips, 564 pixels. The limits keep the result
    // from going negative: the narrowest width that passes, 2610 twips, leaves one pixel. Below
    // them the former size stays.
    if (twips(width()) > LargeurMinRegle)
        taille.setWidth(px(twips(width()) - MargeLargeur));
    if (twips(height()) > HauteurMinRegle)
        taille.setHeight(px(twips(height()) - MargeHauteur));
    txt_->resize(taille);
}

// ---------------------------------------------------------------------------
// Name boxes

void FrmMain::verifierNomBoite(QLineEdit &boite) {
    // Taking the focus back and opening the message both move the focus, which leads here again
    // through eventFilter. The flag makes those inner calls return, or the two boxes could
    // complain in turn about each other.
    if (verificationNom_)
        return;
    // Empty for a correct name; otherwise the start of a sentence, which the message below
    // completes for the box concerned.
    const std::string plainte = calcfile::verifNom(versCodes(boite.text()));
    if (plainte.empty())
        return;
    verificationNom_ = true;
    const bool fichier = &boite == txtFile_;
    boite.setFocus(Qt::OtherFocusReason);
    // With the focus back, the user gets the message and can correct the name. Where the box
    // cannot take it, for instance because the window is not the active one, the default name
    // replaces the bad one without a message.
    if (boite.hasFocus()) {
        dialogues_.message(QString::fromStdString(plainte) +
                           (fichier ? QStringLiteral(" du nom de fichier n'est pas correct.")
                                    : QStringLiteral(" du nom de répertoire n'est pas correct.")));
    } else {
        boite.setText(fichier ? QStringLiteral("untitled") : QStringLiteral("main"));
    }
    // Lowered after the message has closed, so that the focus changes it causes are covered too.
    verificationNom_ = false;
}

// Asks until the name is correct or the answer is empty. An empty answer counts as giving up: it
// returns false and leaves the record and the box as they were, so the caller must stop there.
bool FrmMain::demanderNomVariable(const QString &proposition) {
    for (;;) {
        // Each round offers the caller's proposal again, not the answer just refused.
        const QString reponse = dialogues_.saisie(
            QStringLiteral("Quel nom de fichier voulez vous que la calculatrice utilise ?"),
            proposition);
        if (reponse.isEmpty())
            return false;
        const std::string plainte = calcfile::verifNom(versCodes(reponse));
        if (plainte.empty()) {
            // Both places must hold the same name: the record, and the box that shows it.
            fichier_.nomVariable = reponse;
            txtFile_->setText(reponse);
            return true;
        }
        dialogues_.message(QString::fromStdString(plainte) + QStringLiteral(" non valide."));
    }
}
