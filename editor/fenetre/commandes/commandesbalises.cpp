/*
 * Turns requests from the tag toolbar, the style buttons, the palette and the menu into edits of
 * the document. The constructor connects the regions' signals and ajouterAuMenu adds the entries;
 * the toolbar's bookmark button and the F2 entry end in the same method. An insertion reads the
 * selection from the text area, works out the changes and the selection to leave, mostly through
 * the markup functions, and hands both to modifierEtSelectionner. No position is kept from one
 * command to the next, so each starts from the selection as it stands.
 */
#include "editor/fenetre/commandes/commandesbalises.h"

#include "editor/dialogues.h"
#include "editor/dialogues/frmbreakpoints.h"
#include "editor/document/document.h"
#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/boutonsstyles.h"
#include "editor/fenetre/commandes/editionzone.h"
#include "editor/fenetre/commandes/entreemenu.h"
#include "editor/fenetre/palettecaracteres.h"
#include "editor/fenetre/zonetexte.h"

#include "markup/insertion.h"
#include "markup/tags.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>

namespace quillet {

namespace {

// The markup functions count in std::size_t, the edits and the text area in int. The value must
// fit in an int, since the cast does not check it.
int entier(std::size_t valeur) {
    return static_cast<int>(valeur);
}

} // namespace

CommandesBalises::CommandesBalises(const ContexteCommandes &contexte, RegionsBalises regions)
    : Commandes(contexte), document_(contexte.document), zone_(contexte.txt), regions_(regions),
      dialogues_(contexte.dialogues), reglages_(contexte.reglages), fenetre_(&contexte.fenetre) {
    connect(&regions_.balises, &BarreBalises::encadrement, this, &CommandesBalises::encadrer);
    connect(&regions_.balises, &BarreBalises::signet, this,
            &CommandesBalises::mnuToolsInsertbp_Click);
    connect(&regions_.styles, &BoutonsStyles::encadrement, this, &CommandesBalises::encadrer);
    connect(&regions_.palette, &PaletteCaracteres::caractere, this,
            &CommandesBalises::insererCaractere);
    connect(&regions_.palette, &PaletteCaracteres::echappe, this,
            [this] { zone_.setFocus(Qt::OtherFocusReason); });
}

void CommandesBalises::ajouterAuMenu(QMenu &outils) {
    QMenu *spechar = outils.addMenu(QStringLiteral("&Caractères spéciaux..."));
    spechar->setObjectName(QStringLiteral("mnuToolsSpechar"));
    // A row's index is the category number given to choisirCategorie: row 0 is Math on F5, row 3
    // is Divers on F8. The rows must therefore stay in the palette's order, and the loop below
    // counts exactly these four.
    const struct {
        const char *nom;
        const char *texte;
        Qt::Key touche;
    } categories[] = {
        {"mnuToolsSpecharMath", "&Math", Qt::Key_F5},
        {"mnuToolsSpecharGrec", "&Grec", Qt::Key_F6},
        {"mnuToolsSpecharInternational", "&International", Qt::Key_F7},
        {"mnuToolsSpecharDivers", "&Divers", Qt::Key_F8},
    };
    for (int k = 0; k < 4; ++k) {
        QAction *action = spechar->addAction(QString::fromLatin1(categories[k].texte));
        action->setObjectName(QString::fromLatin1(categories[k].nom));
        action->setShortcut(categories[k].touche);
        connect(action, &QAction::triggered, &regions_.palette,
                [this, k] { regions_.palette.choisirCategorie(k); });
    }
    spechar->addSeparator();
    entreeMenu(*spechar, "mnuToolsSpecharTable", QStringLiteral("Voir la &table des caractères"),
               this, &CommandesBalises::mnuToolsSpecharTable_Click, Qt::CTRL | Qt::Key_W);
    entreeMenu(outils, "mnuToolsInsertbp", QStringLiteral("Insérer un &signet"), this,
               &CommandesBalises::mnuToolsInsertbp_Click, Qt::Key_F2);
    entreeMenu(outils, "mnuToolsSeebp", QStringLiteral("Voir les si&gnets..."), this,
               &CommandesBalises::mnuToolsSeebp_Click, Qt::Key_F4);
}

// ---------------------------------------------------------------------------
// Insertions

void CommandesBalises::encadrer(const Encadrement &encadrement) {
    // With nothing to insert the document is not edited, so no undo step is made; the focus still
    // goes back to the text.
    if (encadrement.vide()) {
        zone_.setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto insertion =
        markup::entourer(encadrement.avant, encadrement.apres, std::size_t(zone_.selStart()),
                         std::size_t(zone_.selLength()));
    // Both changes have length 0: they remove nothing, and the selected text stays in place
    // between the two parts.
    modifierEtSelectionner(document_, zone_,
                           {
                               {entier(insertion.positionOuverture), 0, insertion.ouverture},
                               {entier(insertion.positionFermeture), 0, insertion.fermeture},
                           },
                           entier(insertion.selStart), entier(insertion.selLength));
}

void CommandesBalises::insererCaractere(char code) {
    // With 4 characters selected from position 10, those 4 give way to one and the caret lands at
    // 11 with nothing selected. Without a selection the length is 0 and the character is simply
    // inserted.
    modifierEtSelectionner(document_, zone_,
                           {{zone_.selStart(), zone_.selLength(), std::string(1, code)}},
                           zone_.selStart() + 1, 0);
}

// ---------------------------------------------------------------------------
// Bookmarks

void CommandesBalises::mnuToolsInsertbp_Click() {
    const auto bascule = markup::basculerSignet(document_.codes(), std::size_t(zone_.selStart()),
                                                std::size_t(zone_.selLength()));
    const int debut = entier(bascule.debutLigne);
    // The toggle's two directions differ in one change at the start of the line: taking the
    // bookmark away removes 1 character, putting it in replaces 0 characters with markup::Signet.
    // The selection to leave comes from basculerSignet in both cases.
    if (bascule.retrait)
        modifierEtSelectionner(document_, zone_, {{debut, 1, {}}}, entier(bascule.selStart),
                               entier(bascule.selLength));
    else
        modifierEtSelectionner(document_, zone_, {{debut, 0, std::string(1, markup::Signet)}},
                               entier(bascule.selStart), entier(bascule.selLength));
}

void CommandesBalises::mnuToolsSeebp_Click() {
    FrmBreakPoints table(document_, zone_.selStart(), reglages_, fenetre_);
    // The connection must come before exec(), which returns only once the table has closed. The
    // table is a local object, so the connection ends with it.
    connect(&table, &FrmBreakPoints::allerA, this,
            [this](int position) { allerA(document_, zone_, position); });
    table.exec();
    zone_.setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Character map

void CommandesBalises::mnuToolsSpecharTable_Click() {
    // The first character map installed, started on its own, without a shell.
    for (const QString &programme : {QStringLiteral("gucharmap"), QStringLiteral("kcharselect")}) {
        // findExecutable returns an empty path for a program it does not find. One that is found
        // but fails to start also lets the loop go on to the next, so the message appears only
        // when neither has started.
        const QString chemin = QStandardPaths::findExecutable(programme);
        if (!chemin.isEmpty() && QProcess::startDetached(chemin, {}))
            return;
    }
    dialogues_.message(
        QStringLiteral("Aucune table des caractères n'a été trouvée (gucharmap, kcharselect).\r\n"
                       "Installez par exemple le paquet gucharmap."));
}

} // namespace quillet
