#pragma once
// The markup commands: what the tag toolbar, the title-style buttons and the
// special-character palette ask for, the bookmark toggle (F2) and table (F4),
// the palette's categories (F5 to F8) and the character map (Ctrl+W), with
// their Tools menu entries. Every insertion is one edit of the document, so
// each is one undo step.

#include "editor/fenetre/commandes/contexte.h"
#include "editor/fenetre/encadrement.h"

#include <QObject>

class QMenu;
class QWidget;

namespace quillet {

class BarreBalises;
class BoutonsStyles;
class Dialogues;
class Document;
class PaletteCaracteres;
class Reglages;
class ZoneTexte;

// The window's regions whose requests the commands carry out.
struct RegionsBalises {
    BarreBalises &balises;
    BoutonsStyles &styles;
    PaletteCaracteres &palette;
};

class CommandesBalises : public Commandes {
    Q_OBJECT
public:
    CommandesBalises(const ContexteCommandes &contexte, RegionsBalises regions);

    // "Caractères spéciaux..." with the palette's categories and the
    // character map, then the bookmarks' two entries, at the end of `outils`.
    void ajouterAuMenu(QMenu &outils);

    // The selection put between the two parts of a tag or a title style.
    void encadrer(const Encadrement &encadrement);
    // A calculator character in place of the selection.
    void insererCaractere(char code);

    // Puts a bookmark at the start of the caret's line, or takes it away.
    void mnuToolsInsertbp_Click();
    // The bookmark table; the caret goes to the bookmark chosen.
    void mnuToolsSeebp_Click();
    // Starts the first character map installed, on its own.
    void mnuToolsSpecharTable_Click();

private:
    Document &document_;
    ZoneTexte &zone_;
    RegionsBalises regions_;
    Dialogues &dialogues_;
    Reglages &reglages_;
    QWidget *fenetre_;
};

} // namespace quillet
