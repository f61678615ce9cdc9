#pragma once
// A scripted double of the editor's modal boxes, for tests: it records every
// box that the program shows (kind, text, title, icon, proposal, folder,
// filters, preselected colour) and answers from queues that the test fills
// beforehand. A box that needs an answer while its queue is empty fails the
// test and is cancelled.
//
//   DialoguesScript dialogues;
//   dialogues.reponses.push_back(Dialogues::Reponse::Non);
//   dialogues.fichiers.push_back({dossier + "/essai.89T", 0});
//   dialogues.couleurs.push_back(QColor(255, 0, 0)); // or std::nullopt: cancelled
//   ... run the command ...
//   EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Question),
//             QStringList{"Enregistrer les modifications ?"});

#include "editor/dialogues.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace quillet::test {

class DialoguesScript : public Dialogues {
public:
    enum class Genre { Message, Question, Saisie, Ouvrir, Enregistrer, Couleur, Dossier };

    // One box as it was shown.
    struct Boite {
        Genre genre = Genre::Message;
        QString texte; // message, question or input prompt ("" for file dialogs)
        QString titre; // the title the box has: "Quillet" unless another was given; a
                       // file dialog's own title, empty for "Ouvrir" or "Enregistrer sous"
        Icone icone = Icone::Aucune;
        QString proposition;           // input box's proposed answer, save dialog's proposed name
        QString dossier;               // file and folder dialogs' start folder
        QColor couleur;                // colour dialog's preselected colour
        QStringList filtres;           // file dialogs' filters
        int filtre = 0;                // file dialogs' preselected filter (0-based)
        Reponse defaut = Reponse::Oui; // questions' button that Entrée presses
    };

    static inline const QString TitreProgramme = QStringLiteral("Quillet");

    // What was shown, in order.
    std::vector<Boite> boites;

    // The answers, taken from the front as the boxes come.
    std::deque<Reponse> reponses;               // questions Yes/No/Cancel
    std::deque<QString> saisies;                // input boxes; "" is a cancelled box
    std::deque<ChoixFichier> fichiers;          // file dialogs; an empty path is a cancelled dialog
    std::deque<std::optional<QColor>> couleurs; // colour dialogs; nullopt is a cancelled one
    std::deque<QString> dossiers;               // folder choosers; "" is a cancelled one

    void message(const QString &texte, Icone icone, const QString &titre) override {
        Boite &boite = montrer(Genre::Message, texte);
        boite.titre = titre.isEmpty() ? TitreProgramme : titre;
        boite.icone = icone;
    }

    // Recorded as a message: its text, then the elements, one a paragraph.
    void messageListe(const QString &texte, const QStringList &elements, Icone icone) override {
        message(texte + QStringLiteral("\n\n") + elements.join(QStringLiteral("\n\n")), icone, {});
    }

    Reponse questionOuiNonAnnuler(const QString &texte, Reponse parDefaut = Reponse::Oui) override {
        Boite &boite = montrer(Genre::Question, texte);
        boite.icone = Icone::Question;
        boite.defaut = parDefaut;
        if (reponses.empty()) {
            ADD_FAILURE() << "Unexpected question: " << texte.toStdString();
            return Reponse::Annuler;
        }
        return suivante(reponses);
    }

    QString saisie(const QString &invite, const QString &proposition) override {
        montrer(Genre::Saisie, invite).proposition = proposition;
        if (saisies.empty()) {
            ADD_FAILURE() << "Unexpected input box: " << invite.toStdString();
            return {};
        }
        return suivante(saisies);
    }

    ChoixFichier ouvrirFichier(const DemandeFichier &demande) override {
        return fichier(Genre::Ouvrir, demande);
    }

    ChoixFichier enregistrerFichier(const DemandeFichier &demande) override {
        return fichier(Genre::Enregistrer, demande);
    }

    std::optional<QColor> choisirCouleur(const QColor &initiale) override {
        montrer(Genre::Couleur, {}).couleur = initiale;
        if (couleurs.empty()) {
            ADD_FAILURE() << "Unexpected colour dialog";
            return std::nullopt;
        }
        return suivante(couleurs);
    }

    QString choisirDossier(const QString &dossier) override {
        montrer(Genre::Dossier, {}).dossier = dossier;
        if (dossiers.empty()) {
            ADD_FAILURE() << "Unexpected folder chooser";
            return {};
        }
        return suivante(dossiers);
    }

    // The texts of the boxes of one kind, in order.
    QStringList textes(Genre genre) const {
        QStringList liste;
        for (const Boite &boite : boites) {
            if (boite.genre == genre) {
                liste << boite.texte;
            }
        }
        return liste;
    }

    // How many boxes of one kind were shown.
    int nombre(Genre genre) const { return static_cast<int>(textes(genre).size()); }

    // Forgets the boxes shown so far (the queued answers stay).
    void oublier() { boites.clear(); }

    // Whether every queued answer was used.
    bool toutRepondu() const {
        return reponses.empty() && saisies.empty() && fichiers.empty() && couleurs.empty() &&
               dossiers.empty();
    }

private:
    Boite &montrer(Genre genre, const QString &texte) {
        Boite &boite = boites.emplace_back();
        boite.genre = genre;
        boite.texte = texte;
        boite.titre = TitreProgramme;
        return boite;
    }

    template <class T> static T suivante(std::deque<T> &file) {
        T valeur = file.front();
        file.pop_front();
        return valeur;
    }

    ChoixFichier fichier(Genre genre, const DemandeFichier &demande) {
        Boite &boite = montrer(genre, {});
        boite.titre = demande.titre;
        boite.proposition = demande.nom;
        boite.dossier = demande.dossier;
        boite.filtres = demande.filtres;
        boite.filtre = demande.filtre;
        if (fichiers.empty()) {
            ADD_FAILURE() << "Unexpected file dialog";
            return {};
        }
        return suivante(fichiers);
    }
};

} // namespace quillet::test
