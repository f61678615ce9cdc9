#include "editor/fenetre/commandes/commandesedition.h"

#include "editor/document/document.h"
#include "editor/document/pressepapiers.h"
#include "editor/fenetre/commandes/commandesimport.h"
#include "editor/fenetre/commandes/commandesorthographe.h"
#include "editor/fenetre/commandes/commandesrecherche.h"
#include "editor/fenetre/commandes/entreemenu.h"
#include "editor/fenetre/zonetexte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QWindow>

namespace quillet {

namespace {

// Runs the Edit menu's enable rule before one of its shortcuts acts in the
// window, so that a disabled entry ignores its shortcut and an enabled one is
// not left disabled by the menu's last opening.
class GardeRaccourcis : public QObject {
public:
    GardeRaccourcis(CommandesEdition &edition, QWidget &fenetre, QMenu &menu)
        : QObject(&edition), edition_(edition), fenetre_(fenetre), menu_(menu) {}

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override {
        if (evenement->type() == QEvent::ShortcutOverride && dansLaFenetre(objet) &&
            estRaccourci(*static_cast<QKeyEvent *>(evenement)))
            edition_.actualiser();
        return false;
    }

private:
    bool dansLaFenetre(QObject *objet) const {
        if (objet->isWidgetType())
            return static_cast<QWidget *>(objet)->window() == &fenetre_;
        return objet == fenetre_.windowHandle();
    }

    bool estRaccourci(const QKeyEvent &touche) const {
        const QKeySequence sequence(touche.keyCombination());
        for (const QAction *action : menu_.actions())
            if (action->shortcuts().contains(sequence))
                return true;
        return false;
    }

    CommandesEdition &edition_;
    QWidget &fenetre_;
    QMenu &menu_;
};

// Cut and Delete: the area's selection taken out by the document, one step
// of the history; the caret stays where it was.
void oterSelection(Document &document, ZoneTexte &txt) {
    document.modifier({{txt.selStart(), txt.selLength(), {}}});
    txt.ensureCursorVisible();
}

} // namespace

CommandesEdition::CommandesEdition(const ContexteCommandes &contexte, CommandesImport &importations,
                                   CommandesRecherche &recherches,
                                   CommandesOrthographe &orthographe)
    : Commandes(contexte), document_(contexte.document), txt_(contexte.txt),
      importations_(importations), recherches_(recherches), orthographe_(orthographe),
      fenetre_(contexte.fenetre) {}

void CommandesEdition::ajouterAuMenu(QMenu &menu) {
    auto entree = [this, &menu](const char *nom, const QString &texte,
                                void (CommandesEdition::*commande)(),
                                const QKeySequence &raccourci) {
        return entreeMenu(menu, nom, texte, this, commande, raccourci);
    };
    // Opening the menu refreshes which of its entries are enabled.
    connect(&menu, &QMenu::aboutToShow, this, &CommandesEdition::actualiser);
    mnuEditUndo_ = entree("mnuEditUndo", QStringLiteral("&Annuler"),
                          &CommandesEdition::mnuEditUndo_Click, Qt::CTRL | Qt::Key_Z);
    mnuEditRedo_ = entree("mnuEditRedo", QStringLiteral("&Rétablir"),
                          &CommandesEdition::mnuEditRedo_Click, Qt::CTRL | Qt::Key_Y);
    mnuEditRedo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu.addSeparator();
    mnuEditCut_ = entree("mnuEditCut", QStringLiteral("Cou&per"),
                         &CommandesEdition::mnuEditCut_Click, Qt::CTRL | Qt::Key_X);
    mnuEditCopy_ = entree("mnuEditCopy", QStringLiteral("&Copier"),
                          &CommandesEdition::mnuEditCopy_Click, Qt::CTRL | Qt::Key_C);
    mnuEditPaste_ = entree("mnuEditPaste", QStringLiteral("C&oller"),
                           &CommandesEdition::mnuEditPaste_Click, Qt::CTRL | Qt::Key_V);
    menu.addAction(&importations_.actionCollerTexteBrut());
    mnuEditSuppr_ = entree("mnuEditSuppr", QStringLiteral("&Supprimer"),
                           &CommandesEdition::mnuEditSuppr_Click, Qt::Key_Delete);
    // The text area and the name boxes take these keys themselves: the menu
    // shows them, and they act there only while the menu is open.
    for (QAction *action : {mnuEditCut_, mnuEditCopy_, mnuEditPaste_, mnuEditSuppr_})
        action->setShortcutContext(Qt::WidgetShortcut);
    mnuEditSelectall_ = entree("mnuEditSelectall", QStringLiteral("&Tout sélectionner"),
                               &CommandesEdition::mnuEditSelectall_Click, Qt::CTRL | Qt::Key_A);
    qApp->installEventFilter(new GardeRaccourcis(*this, fenetre_, menu));
    preparerZoneTexte();
}

// The text area's own edit keys and its context menu run the same commands,
// under the same rule.
void CommandesEdition::preparerZoneTexte() {
    connect(&txt_, &ZoneTexte::commandeEdition, this, [this](ZoneTexte::Commande commande) {
        QAction *const actions[] = {mnuEditUndo_,  mnuEditRedo_,  mnuEditCut_,      mnuEditCopy_,
                                    mnuEditPaste_, mnuEditSuppr_, mnuEditSelectall_};
        actualiser();
        QAction *action = actions[static_cast<int>(commande)];
        if (action->isEnabled())
            action->trigger();
    });
    txt_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&txt_, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        actualiser();
        QMenu menu(&fenetre_);
        menu.setObjectName(QStringLiteral("mnuTexte"));
        orthographe_.completerMenuTexte(menu, position);
        menu.addActions({mnuEditUndo_, mnuEditRedo_});
        menu.addSeparator();
        menu.addActions({mnuEditCut_, mnuEditCopy_, mnuEditPaste_, mnuEditSuppr_});
        menu.addSeparator();
        menu.addAction(mnuEditSelectall_);
        menu.exec(txt_.viewport()->mapToGlobal(position));
    });
}

void CommandesEdition::actualiser() {
    const int longueur = txt_.longueur();
    const int selection = txt_.selLength();
    mnuEditUndo_->setEnabled(document_.annulable());
    mnuEditRedo_->setEnabled(document_.retablissable());
    mnuEditCut_->setEnabled(selection > 0);
    mnuEditCopy_->setEnabled(selection > 0);
    mnuEditPaste_->setEnabled(contientTexte(QGuiApplication::clipboard()->mimeData()));
    importations_.actionCollerTexteBrut().setEnabled(mnuEditPaste_->isEnabled());
    mnuEditSuppr_->setEnabled(selection > 0);
    mnuEditSelectall_->setEnabled(selection != longueur);
    recherches_.actualiser();
}

void CommandesEdition::mnuEditUndo_Click() {
    txt_.annuler();
}

void CommandesEdition::mnuEditRedo_Click() {
    txt_.retablir();
}

void CommandesEdition::mnuEditCut_Click() {
    mnuEditCopy_Click();
    oterSelection(document_, txt_);
}

// The clipboard gets both forms: the plain text for other programs, the
// codes with their colours for this one.
void CommandesEdition::mnuEditCopy_Click() {
    QGuiApplication::clipboard()->setMimeData(versMime(txt_.selTextColore()));
}

void CommandesEdition::mnuEditPaste_Click() {
    if (importations_.collerFormate())
        return;
    txt_.paste();
}

void CommandesEdition::mnuEditSuppr_Click() {
    oterSelection(document_, txt_);
}

void CommandesEdition::mnuEditSelectall_Click() {
    txt_.setSelStart(0);
    txt_.setSelLength(txt_.longueur());
}

} // namespace quillet
