/*
 * Shows a Markdown manual in a browser pane beside a tree of its titles, with a search bar
 * underneath. The constructor loads the manual first, because the tree is filled from the titles
 * the pane reports. Each tree entry carries its title's anchor, which allerAuTitre hands back to
 * the pane. Searches from the buttons, the shortcuts and the search box all go through rechercher,
 * which moves the pane's own text cursor, so each one continues from the last match. eventFilter
 * decides what Enter and Escape mean in the search box and in the text.
 */
#include "editor/dialogues/frmhelp.h"

#include "bureau/twips.h"
#include "editor/dialogues/ecran.h"
#include "editor/dialogues/navigateurmanuel.h"
#include "editor/document/fichiers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quillet {

using bureau::px;

namespace {

// The data role under which a tree entry keeps its title's anchor: written by remplirSommaire,
// read by allerAuTitre.
constexpr int RoleAncre = Qt::UserRole;

// Without autoDefault off, QDialog could make one of these the button that Enter presses.
QPushButton *boutonRecherche(const QString &texte, const char *nom, QWidget *parent) {
    auto *bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setAutoDefault(false);
    return bouton;
}

} // namespace

FrmHelp::FrmHelp(const QString &chemin, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Aide de Quillet"));
    if (parent != nullptr)
        setWindowIcon(parent->window()->windowIcon());
    setSizeGripEnabled(true);

    text1_ = new NavigateurManuel(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    if (const std::optional<QString> manuel = lireManuel(chemin))
        text1_->montrer(*manuel);
    else
        text1_->setPlainText(QStringLiteral("fichier introuvable : ") + chemin);
    text1_->installEventFilter(this);

    sommaire_ = new QTreeWidget(this);
    sommaire_->setObjectName(QStringLiteral("sommaire"));
    sommaire_->setHeaderLabel(QStringLiteral("Sommaire"));
    sommaire_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sommaire_->header()->setStretchLastSection(false);
    remplirSommaire();
    // Activation serves the keyboard and the click serves the mouse. Where a click also activates,
    // the second jump goes to the same anchor and changes nothing.
    connect(sommaire_, &QTreeWidget::itemActivated, this, &FrmHelp::allerAuTitre);
    connect(sommaire_, &QTreeWidget::itemClicked, this, &FrmHelp::allerAuTitre);

    auto *separation = new QSplitter(Qt::Horizontal, this);
    separation->setObjectName(QStringLiteral("separation"));
    separation->addWidget(sommaire_);
    separation->addWidget(text1_);
    separation->setStretchFactor(1, 1);
    // The contents as wide as their longest title.
    const int largeurSommaire = static_cast<QAbstractItemView *>(sommaire_)->sizeHintForColumn(0) +
                                sommaire_->indentation() + 2 * sommaire_->frameWidth() + px(120);
    // The contents' width is the widest entry plus one indentation, the frame on both sides and a
    // margin of 120 twips. It is asked for through QAbstractItemView because QTreeView redeclares
    // sizeHintForColumn as protected.
    separation->setSizes({largeurSommaire, px(9000)});
    separation->setChildrenCollapsible(false);
    if (sommaire_->topLevelItemCount() == 0)
        sommaire_->hide();

    barreRecherche_ = new QWidget(this);
    barreRecherche_->setObjectName(QStringLiteral("barreRecherche"));
    auto *etiquette = new QLabel(QStringLiteral("&Rechercher :"), barreRecherche_);
    zoneRecherche_ = new QLineEdit(barreRecherche_);
    zoneRecherche_->setObjectName(QStringLiteral("zoneRecherche"));
    zoneRecherche_->setClearButtonEnabled(true);
    zoneRecherche_->installEventFilter(this);
    // The buddy makes the label's Alt+R move the focus to the search box.
    etiquette->setBuddy(zoneRecherche_);
    auto *precedent = boutonRecherche(QStringLiteral("&Précédent"), "precedent", barreRecherche_);
    auto *suivant = boutonRecherche(QStringLiteral("&Suivant"), "suivant", barreRecherche_);
    auto *fermer = boutonRecherche(QStringLiteral("Fermer"), "fermerRecherche", barreRecherche_);
    etatRecherche_ = new QLabel(barreRecherche_);
    etatRecherche_->setObjectName(QStringLiteral("etatRecherche"));
    auto *ligne = new QHBoxLayout(barreRecherche_);
    ligne->setContentsMargins(px(60), 0, px(60), px(60));
    ligne->addWidget(etiquette);
    ligne->addWidget(zoneRecherche_, 1);
    ligne->addWidget(precedent);
    ligne->addWidget(suivant);
    ligne->addWidget(etatRecherche_);
    ligne->addWidget(fermer);
    barreRecherche_->hide();
    connect(suivant, &QPushButton::clicked, this, [this] { rechercher(zoneRecherche_->text()); });
    connect(precedent, &QPushButton::clicked, this,
            [this] { rechercher(zoneRecherche_->text(), true); });
    connect(fermer, &QPushButton::clicked, this, &FrmHelp::fermerRecherche);
    // textEdited comes from the user's editing and not from setText, so a message about the
    // previous search goes as soon as another text is typed.
    connect(zoneRecherche_, &QLineEdit::textEdited, etatRecherche_, &QLabel::clear);

    // These shortcuts belong to the dialog, so they work whichever of its children has the focus.
    // F3 with the bar hidden opens it through rechercher, and with an empty box does no more than
    // that.
    auto *chercher = new QShortcut(QKeySequence::Find, this);
    connect(chercher, &QShortcut::activated, this, &FrmHelp::ouvrirRecherche);
    auto *encore = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(encore, &QShortcut::activated, this, [this] { rechercher(zoneRecherche_->text()); });
    auto *avant = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(avant, &QShortcut::activated, this,
            [this] { rechercher(zoneRecherche_->text(), true); });

    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(separation, 1);
    colonne->addWidget(barreRecherche_);

    // Room for 9000 twips of text beside the contents, which count for at most 7000. Contents of
    // 3000 would give 12000, so the floor of 12675 applies; 5000 gives 14000, and the width asked
    // for never passes 16000.
    resize(std::max(px(12675), std::min(largeurSommaire, px(7000)) + px(9000)), px(8560));
    centrerSurEcran(*this);
    text1_->setFocus(Qt::OtherFocusReason);
}

QString FrmHelp::texte() const {
    return text1_->toPlainText();
}

// The tree has two levels: a level 2 title opens a section, and every deeper one goes directly
// under the latest section. Titles of levels 1, 2, 3, 4, 2 give two sections, the first with two
// children. A deeper title met before any level 2 becomes a section itself, so nothing is attached
// to a null parent.
void FrmHelp::remplirSommaire() {
    // The manual's own title heads the text, not the contents.
    QTreeWidgetItem *section = nullptr;
    for (const TitreManuel &titre : text1_->titres()) {
        if (titre.niveau <= 1)
            continue;
        QTreeWidgetItem *entree = nullptr;
        if (titre.niveau == 2 || section == nullptr) {
            entree = new QTreeWidgetItem(sommaire_);
            section = entree;
        } else {
            entree = new QTreeWidgetItem(section);
        }
        entree->setText(0, titre.texte);
        entree->setData(0, RoleAncre, titre.ancre);
    }
}

void FrmHelp::allerAuTitre(QTreeWidgetItem *entree) {
    if (entree != nullptr)
        text1_->allerA(entree->data(0, RoleAncre).toString());
}

void FrmHelp::ouvrirRecherche() {
    barreRecherche_->show();
    zoneRecherche_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    zoneRecherche_->selectAll();
}

void FrmHelp::fermerRecherche() {
    barreRecherche_->hide();
    etatRecherche_->clear();
    text1_->setFocus(Qt::OtherFocusReason);
}

// find starts at the pane's cursor and leaves the match selected, so repeating the call steps to
// the following match, or to the preceding one with versLeDebut. An empty text opens the bar and
// returns false without moving the cursor.
bool FrmHelp::rechercher(const QString &recherche, bool versLeDebut) {
    if (!barreRecherche_->isVisible())
        ouvrirRecherche();
    // Rewriting an identical text would needlessly move the caret in the box the user is typing
    // in.
    if (zoneRecherche_->text() != recherche)
        zoneRecherche_->setText(recherche);
    etatRecherche_->clear();
    if (recherche.isEmpty())
        return false;
    const QTextDocument::FindFlags sens =
        versLeDebut ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (text1_->find(recherche, sens)) {
        centrerTrouve();
        return true;
    }
    // Round the manual once: from the other end.
    const QTextCursor garde = text1_->textCursor();
    text1_->moveCursor(versLeDebut ? QTextCursor::End : QTextCursor::Start);
    if (text1_->find(recherche, sens)) {
        centrerTrouve();
        etatRecherche_->setText(versLeDebut ? QStringLiteral("Reprise à la fin.")
                                            : QStringLiteral("Reprise au début."));
        return true;
    }
    text1_->setTextCursor(garde);
    etatRecherche_->setText(QStringLiteral("Introuvable dans le manuel."));
    return false;
}

// The match in the middle of the view, with the text around it, rather than
// on its last line.
void FrmHelp::centrerTrouve() {
    // cursorRect is relative to the viewport, so the offset is added to the current scroll value.
    // With the bar at 1000, a view 600 high and the match at 580, the new value is 1000 + 580 -
    // 300 = 1280, which brings the match to 300. The scroll bar limits the value to its range, so
    // a match near either end of the manual stays off centre.
    QScrollBar *barre = text1_->verticalScrollBar();
    const int milieu = text1_->cursorRect().center().y();
    barre->setValue(barre->value() + milieu - text1_->viewport()->height() / 2);
}

// Returning true stops the key here, so neither the watched widget nor the dialog acts on it as
// well. Other keys go on as usual.
bool FrmHelp::eventFilter(QObject *objet, QEvent *evenement) {
    if (evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    const auto *touche = static_cast<QKeyEvent *>(evenement);
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    if (objet == zoneRecherche_) {
        if (entree) {
            // Shift reverses the direction, matching Shift+F3.
            rechercher(zoneRecherche_->text(), touche->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (touche->key() == Qt::Key_Escape) {
            fermerRecherche();
            return true;
        }
    } else if (objet == text1_) {
        if (touche->key() == Qt::Key_Escape) {
            if (barreRecherche_->isVisible())
                fermerRecherche();
            else
                accept();
            return true;
        }
        // Enter on a link chosen with Tab follows it.
        if (entree && !text1_->textCursor().charFormat().isAnchor()) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

} // namespace quillet
