#pragma once
// The spell check of a text as it is typed: each line's misspelt words are
// found in the background, kept with the line they were found for, and given
// as wavy red underlines to the painter of the lines. The window never waits
// for the dictionary: a keystroke only notes the touched lines.

#include "orthographe/correcteur.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTextLayout>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QTextBlock;
class QTextDocument;

namespace quillet {

class Orthographe : public QObject {
    Q_OBJECT
public:
    // `repeindre` repaints the lines that hold the document positions
    // [debut, fin] once their underlines are known.
    using Repeindre = std::function<void(int debut, int fin)>;

    Orthographe(QTextDocument &texte, std::shared_ptr<orthographe::Correcteur> correcteur,
                Repeindre repeindre, QObject *parent = nullptr);
    ~Orthographe() override;

    // Whether the check runs (and underlines show). Switching it on checks
    // the whole text; off removes every underline.
    bool actif() const { return actif_; }
    void setActif(bool actif);

    orthographe::Correcteur &correcteur() { return *correcteur_; }

    // The underlines of one line, as extra formats over its colours; none
    // while the line has not been checked since its last change.
    QList<QTextLayout::FormatRange> soulignements(const QTextBlock &bloc) const;

    // The misspelt word at a document position, if any (its range in the
    // line and its text, tags left out).
    std::optional<orthographe::Mot> fauteEn(int position) const;

    // Checks every line again (after a word was added or ignored).
    void toutRevoir();

    // Whether no check is pending or running (for tests and benchmarks).
    bool auRepos() const;

signals:
    // A batch of lines has been checked and painted.
    void verifie();

private:
    struct Ligne {
        int numero;
        QString texte;
        int generation;
        QList<orthographe::Mot> fautes;
    };

    void noterChangement(int position, int retires, int ajoutes);
    void planifier();
    void lancer();
    void recevoir();

    QTextDocument &texte_;
    std::shared_ptr<orthographe::Correcteur> correcteur_;
    Repeindre repeindre_;
    bool actif_ = false;
    bool planifie_ = false;
    bool enCours_ = false;    // a batch is out, its results not yet taken
    int generation_ = 0;      // grows when every line must be checked again
    std::set<int> enAttente_; // line numbers to check
    QFutureWatcher<std::vector<Ligne>> travail_;
    std::shared_ptr<std::atomic<bool>> abandon_;
};

} // namespace quillet
