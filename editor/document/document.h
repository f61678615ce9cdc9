#pragma once
// The open document: its record, the one-level undo snapshots, the change
// handling of the text area, and the one routine through which the program's
// own edits go (tags, title styles, the bookmark toggle, the palette), so that
// each of them is one undo step.

#include "editor/document/fichiercourant.h"
#include "editor/fenetre/zonetexte.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

class Reglages;

class Document : public QObject {
    Q_OBJECT
public:
    Document(ZoneTexte &txt, const Reglages &reglages, QObject *parent = nullptr);

    FichierCourant &fichier() { return fichier_; }
    const FichierCourant &fichier() const { return fichier_; }
    ZoneTexte &txt() { return txt_; }

    // The change handling: the text and caret recorded last become what undo
    // restores, the text area's become the recorded ones; the document is
    // modified unless its text is empty; the size is announced. Nothing while
    // a `Blocage` lives.
    void txt_Change();

    // The one-level undo: the text that undo restores comes back (its tags
    // recoloured, the caret where it was), and the change handling makes the
    // text it replaces the next undo's, so that a second undo redoes.
    void annuler();

    // Forgets both snapshots (a new document).
    void oublierAnnulation();

    const std::string &texteActuel() const { return texteActuel_; }
    int curseurActuel() const { return curseurActuel_; }
    const std::string &texteAnnuler() const { return texteAnnuler_; }
    int curseurAnnuler() const { return curseurAnnuler_; }
    bool annulerPossible() const { return annulerPossible_; }

    // Keeps the change handling out of the program's own work for as long as
    // it lives; nested guards restore what they found.
    class Blocage {
    public:
        explicit Blocage(Document &document)
            : document_(document), avant_(document.bloquerChange_) {
            document_.bloquerChange_ = true;
        }
        ~Blocage() { document_.bloquerChange_ = avant_; }
        Blocage(const Blocage &) = delete;
        Blocage &operator=(const Blocage &) = delete;

    private:
        Document &document_;
        bool avant_;
    };
    bool bloquerChange() const { return bloquerChange_; }

    // One piece of an edit of the program's own: at `position` (in the text
    // as it stands when the piece comes), `retires` characters go and `texte`
    // comes in with its colours.
    struct Morceau {
        int position = 0;
        int retires = 0;
        TexteColore texte;
    };

    // The one insertion routine: the change handling (the text as it stands
    // becomes what undo restores), the pieces in order under a guard, the
    // selection (selStart, selLength), the change handling again, and the
    // keyboard focus to the text area. One undo step.
    void inserer(std::initializer_list<Morceau> morceaux, int selStart, int selLength);

    // The stored colours of the three kinds of marks.
    std::array<std::uint32_t, 3> couleurs() const;

    // Recolours every tag and bookmark marker of `boite` (the text area or its
    // scratch twin), keeping its text, selection and view.
    void colorer(ZoneTexte &boite);

    // Typed text is black, also right after a coloured mark: with nothing
    // selected, the insertion colour goes back to black.
    void reinitialiserCouleur();

signals:
    // The size of the text on the calculator, after every change handling.
    void tailleChangee(std::size_t octets);

private:
    ZoneTexte &txt_;
    const Reglages &reglages_;

    FichierCourant fichier_;
    std::string texteActuel_;
    int curseurActuel_ = 0;
    std::string texteAnnuler_;
    int curseurAnnuler_ = 0;
    bool annulerPossible_ = false;
    bool bloquerChange_ = false;
};

// `codes` all in one colour.
TexteColore enCouleur(std::string codes, std::uint32_t couleur);
