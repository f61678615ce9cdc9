/*
 * Runs a spell checker over the document and gives the user its switch and its corrections. The
 * checker and the document's colouring call each other: the checker asks for a range to be
 * coloured again, and the colouring asks the checker for the underlines of a block. The
 * constructor ties the two and the destructor unties them. The switch's state goes to both the
 * checker and the settings, and the context menu turns the word under the mouse into corrections.
 */
#include "editor/fenetre/commandes/commandesorthographe.h"

#include "editor/dialogues.h"
#include "editor/document/affichage.h"
#include "editor/document/document.h"
#include "editor/document/orthographe.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/commandes/entreemenu.h"
#include "editor/fenetre/zonetexte.h"

#include "orthographe/correcteur.h"
#include "orthographe/motsperso.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace quillet {

namespace {

// Reading at start-up and writing on a click share this section and key, so the switch finds its
// last state again.
const QString Section = QStringLiteral("Settings");
const QString Cle = QStringLiteral("Orthographe");

} // namespace

CommandesOrthographe::CommandesOrthographe(const ContexteCommandes &contexte)
    : Commandes(contexte), document_(contexte.document), zone_(contexte.txt),
      dialogues_(contexte.dialogues), reglages_(contexte.reglages) {
    auto correcteur = std::make_shared<orthographe::Correcteur>(
        orthographe::trouverDictionnaire(),
        orthographe::cheminMotsPersonnels(reglages_.emplacement()));
    orthographe_ = new Orthographe(
        document_.texte(), correcteur,
        [this](int debut, int fin) { document_.coloriste().colorer(debut, fin); }, this);
    document_.coloriste().setSupplement(
        [this](const QTextBlock &bloc) { return orthographe_->soulignements(bloc); });
    // Once the window stands, over the status bar's own text.
    if (const QString probleme = correcteur->problemePersonnel(); !probleme.isEmpty())
        QTimer::singleShot(0, this, [this, probleme] { emit annonce(probleme); });
}

CommandesOrthographe::~CommandesOrthographe() {
    // The function installed by the constructor captures this object, so it must be gone before
    // the object is; colouring a line later would otherwise call through a dead pointer.
    document_.coloriste().setSupplement({});
}

void CommandesOrthographe::ajouterAuMenu(QMenu &outils) {
    mnuToolsOrthographe_ =
        entreeMenu(outils, "mnuToolsOrthographe", QStringLiteral("Vérification or&thographique"),
                   this, &CommandesOrthographe::mnuToolsOrthographe_Click, Qt::SHIFT | Qt::Key_F7);
    mnuToolsOrthographe_->setCheckable(true);

    // Without a dictionary the stored setting is neither read nor written, so the user's last
    // choice is still there once one is installed.
    if (!orthographe_->correcteur().disponible()) {
        mnuToolsOrthographe_->setEnabled(false);
        mnuToolsOrthographe_->setChecked(false);
        mnuToolsOrthographe_->setToolTip(
            QStringLiteral("Aucun dictionnaire français trouvé : installez le paquet %1.")
                .arg(QString::fromLatin1(orthographe::PaquetDictionnaire)));
        mnuToolsOrthographe_->setStatusTip(mnuToolsOrthographe_->toolTip());
        // The menu shows an entry's tooltip only when asked to.
        outils.setToolTipsVisible(true);
        return;
    }
    // On unless switched off before; any other stored value reads as on.
    const bool actif = reglages_.lire(Section, Cle, QStringLiteral("1")).trimmed() != "0";
    mnuToolsOrthographe_->setChecked(actif);
    // setChecked() doesn't emit triggered, so the checker is given the starting state directly.
    orthographe_->setActif(actif);
}

void CommandesOrthographe::mnuToolsOrthographe_Click() {
    // Qt flips a checkable action before it emits triggered, so this is already the new state.
    const bool actif = mnuToolsOrthographe_->isChecked();
    orthographe_->setActif(actif);
    reglages_.ecrire(Section, Cle, actif ? QStringLiteral("1") : QStringLiteral("0"));
}

// Entries are appended, so they come at the top only if the menu is still empty when this is
// called.
void CommandesOrthographe::completerMenuTexte(QMenu &menu, const QPoint &position) {
    const QTextCursor sous = zone_.cursorForPosition(position);
    const int positionDocument = sous.position();
    const auto faute = orthographe_->fauteEn(positionDocument);
    if (!faute)
        return;
    const int debutLigne = sous.block().position();
    // The fault's position counts from the start of its line: a line starting at 120 with a
    // six-letter word at 4 gives 124 to 130.
    const int debut = debutLigne + int(faute->position);
    const int fin = debut + int(faute->longueur);
    const QString mot = faute->texte;

    orthographe::Correcteur &correcteur = orthographe_->correcteur();
    const QStringList suggestions = correcteur.suggestions(mot);
    for (const QString &suggestion : suggestions) {
        QAction *action = menu.addAction(suggestion);
        QFont gras = action->font();
        gras.setBold(true);
        action->setFont(gras);
        // The action runs after this method has returned, so the bounds and the suggestion are
        // captured by value.
        connect(action, &QAction::triggered, this, [this, debut, fin, suggestion] {
            // The bounds are positions in the displayed text, whereas the edit counts in
            // calculator codes. Both ends are converted and the length is taken between them,
            // because the two counts need not agree.
            const int debutTI = document_.versCalculatrice(debut);
            const int finTI = document_.versCalculatrice(fin);
            document_.modifier({{debutTI, finTI - debutTI, versCodes(suggestion)}});
            // The caret goes after the new word: a start of 40 and a suggestion of 7 codes give
            // 47.
            zone_.setSelStart(debutTI + int(versCodes(suggestion).size()));
            zone_.setFocus(Qt::OtherFocusReason);
        });
    }
    if (suggestions.isEmpty())
        menu.addAction(QStringLiteral("(aucune suggestion)"))->setEnabled(false);
    menu.addAction(QStringLiteral("Ajouter au dictionnaire"), this, [this, mot] {
        const QString raison = orthographe_->correcteur().ajouter(mot);
        if (!raison.isEmpty())
            dialogues_.message(raison);
        // The word may occur elsewhere too, so the whole text is checked again, even when adding
        // it reported a problem.
        orthographe_->toutRevoir();
    });
    menu.addAction(QStringLiteral("Ignorer"), this, [this, mot] {
        orthographe_->correcteur().ignorer(mot);
        orthographe_->toutRevoir();
    });
    menu.addSeparator();
}

} // namespace quillet
