#pragma once
// The open document: its text (a QTextDocument that holds the calculator codes
// as their display characters, a CR LF line end as the break between two of
// its lines), its history, its modified state, its record, its size on the
// calculator and the colours of its marks. The text area and the other views
// show it and edit it; none of them holds a text of its own. Whoever changes
// the QTextDocument, the document keeps the text in its form (see `change`).

#include "editor/document/coloration.h"
#include "editor/document/fichiercourant.h"
#include "editor/document/texteouvert.h"

#include "charset/substitution.h"

#include <QObject>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace quillet {

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    QTextDocument &texte() { return *texte_; }
    const QTextDocument &texte() const { return *texte_; }
    FichierCourant &fichier() { return fichier_; }
    const FichierCourant &fichier() const { return fichier_; }

    // The text as calculator codes, whole or between two calculator positions
    // (a CR LF counts two).
    std::string codes() const;
    std::string codes(int debut, int fin) const;
    int longueur() const;
    // The bytes the text takes on the calculator.
    std::size_t tailleSurTI() const;
    // Grows with every change of the text, before `change` goes out: a view
    // that reads the text when it needs it knows whether it is still right,
    // whatever the order in which the views were connected.
    std::uint64_t revision() const { return revision_; }

    // Positions both ways: a document position counts a line break as one.
    int versCalculatrice(int positionDocument) const;
    int versDocument(int positionCalculatrice) const;

    // Takes `codes` whole as a new text: no history, not modified.
    void charger(std::string_view codes);
    // Takes a whole text as the document (New, Open, Import, Receive, a
    // restored copy): its codes without history, its record, modified or not.
    // `fichierChange` goes out last, once text and state are in place.
    void ouvrir(const TexteOuvert &texte);

    // The record put in place whole (Save As naming another file, or putting
    // the previous one back); the modified state stays.
    void setFichier(const FichierCourant &fichier);
    // One calculator name as typed in its box: the record takes it even when
    // the calculator would refuse it, and the document is modified when it
    // changes. The calculator's complaint (calcfile::verifNom) comes back,
    // empty for a valid name.
    enum class Nom { Dossier, Variable };
    std::string nommer(Nom quel, const QString &nom);

    // An edit of the program's own, one step of the history: at `position`
    // (in the text as it stands when the piece comes), `retires` characters
    // go and `texte` comes in.
    struct Morceau {
        int position = 0;
        int retires = 0;
        std::string texte;
    };
    void modifier(std::initializer_list<Morceau> morceaux);
    void modifier(std::span<const Morceau> morceaux);

    // Inserts `codes` at the cursor, a CR LF pair as a line break.
    static void insererCodes(QTextCursor &curseur, std::string_view codes);

    // Inserts at the cursor, in its format, what is typed (`sautsDeLigne`
    // false) or pasted from outside, kept to what calculator codes show
    // (saisie.h) and reported.
    void saisir(QTextCursor &curseur, QStringView texte, bool sautsDeLigne);
    // Reports what was changed in something that came in: characters that no
    // code shows replaced, lone CR or LF made line breaks.
    void signalerSaisie(const charset::Substitutions &substitutions, int finsDeLigne = 0);

    // The history. With a cursor, it is left where the step took place.
    bool annulable() const;
    bool retablissable() const;
    void annuler(QTextCursor *curseur = nullptr);
    void retablir(QTextCursor *curseur = nullptr);

    // Modified: the history is away from the state last saved or opened, or
    // something outside the text changed (the calculator names, code 0 left
    // out at an opening).
    bool modifie() const;
    // Marks the document modified outside its text.
    void marquerModifie();
    // The document is what its file holds (saved).
    void marquerEnregistre();

    // The colours of the marks; a change repaints the whole text.
    const CouleursMarques &couleurs() const { return coloriste_->couleurs(); }
    void setCouleurs(const CouleursMarques &couleurs) { coloriste_->setCouleurs(couleurs); }
    Coloriste &coloriste() { return *coloriste_; }
    // The colour shown for each character between two calculator positions
    // (both characters of a line break are black: it shows nothing).
    std::vector<std::uint32_t> couleursAffichees(int debut, int fin) const;

signals:
    // After every change of the text: in document positions, `retires`
    // characters at `position` were replaced by `ajoutes`. A change that
    // leaves a CR glyph before an LF glyph, or a character that no code shows
    // (code 0's too: no calculator text holds it), is followed by a second,
    // in the same step of the history, that makes the pair a line break and
    // puts the character's nearest codes in its place (reported).
    void change(int position, int retires, int ajoutes);
    // Characters that no calculator code shows were replaced.
    void caracteresRemplaces(const charset::Substitutions &substitutions);
    // Lone CR or LF (their glyphs ␍ and ␊) that came in were made line breaks.
    void finsDeLigneChangees(int nombre);
    void tailleChangee(std::size_t octets);
    void modifieChange(bool modifie);
    // After every change of the record (an opening, a name, Save As).
    void fichierChange();

private:
    void changement(int position, int retires, int ajoutes);
    void remplacerTexte(std::string_view codes, bool modifie);
    void normaliser();
    bool formeAttachee(int hauteur) const;
    // One undo or redo (`pas`), then a second where the first took back or
    // put again a form attached to its change.
    void parcourirHistorique(const std::function<void()> &pas);
    void annoncerModifie();
    // The codes 12 of one line, and the count of the whole text kept line by
    // line through the changes.
    int signetsDe(const QTextBlock &bloc) const;
    void compterSignets();
    void recompterSignets(int position, int ajoutes);

    std::unique_ptr<QTextDocument> texte_;
    std::unique_ptr<Coloriste> coloriste_;
    FichierCourant fichier_;
    bool horsTexte_ = false; // modified outside the text
    bool modifieAnnonce_ = false;
    bool chargement_ = false;
    // The part of the text that the last change touched, still to be put in
    // form; set while the document does it, and while it goes through its
    // history (each state there is in form already).
    int aNormaliserDebut_ = -1;
    int aNormaliserFin_ = -1;
    bool normalisation_ = false;
    // Qt joins the putting in form to its change only when the change was an
    // edit block; a bare insertion of characters is a step of its own. The
    // places in the QTextDocument's undo stack where such a form begins: the
    // history goes over both at once. And the stack's height after the last
    // change, undo or redo.
    std::vector<int> formesAttachees_;
    int hauteurHistorique_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<int> signetsLigne_; // one entry a line (block)
    int signets_ = 0;
};

} // namespace quillet
