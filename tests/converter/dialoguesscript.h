#pragma once
// A scripted double of the converter's modal boxes: records every box shown
// and answers from queues; a box with no answer queued fails the test.

#include "converter/dialogues.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace shuttle::test {

class DialoguesScript : public Dialogues {
public:
    enum class Genre { Message, Question, Ouvrir, Enregistrer };
    struct Boite {
        Genre genre;
        QString texte; // message or question; proposed name for file dialogs
        Icone icone = Icone::Aucune;
        QString titre;
        QStringList filtres;
        // File dialogs: whether the save dialog would ask before replacing a
        // file and add the filter's extension.
        bool confirmerRemplacement = false;
        bool completerExtension = false;
    };

    std::vector<Boite> boites;
    std::deque<Reponse> reponses;
    std::deque<QString> fichiers; // "" cancels

    void message(const QString &texte, Icone icone, const QString &titre) override {
        boites.push_back(
            {Genre::Message, texte, icone, titre.isEmpty() ? TitreProgramme : titre, {}});
    }
    Reponse questionOuiNon(const QString &texte) override {
        boites.push_back({Genre::Question, texte, Icone::Aucune, TitreProgramme, {}});
        if (reponses.empty()) {
            ADD_FAILURE() << "Question sans réponse prévue : " << texte.toStdString();
            return Reponse::Non;
        }
        const Reponse reponse = reponses.front();
        reponses.pop_front();
        return reponse;
    }
    ChoixFichier ouvrirFichier(const DemandeFichier &demande) override {
        return fichier(Genre::Ouvrir, demande);
    }
    ChoixFichier enregistrerFichier(const DemandeFichier &demande) override {
        return fichier(Genre::Enregistrer, demande);
    }

    // The texts of the boxes of one kind, in order.
    QStringList textes(Genre genre) const {
        QStringList liste;
        for (const Boite &boite : boites)
            if (boite.genre == genre)
                liste << boite.texte;
        return liste;
    }

private:
    ChoixFichier fichier(Genre genre, const DemandeFichier &demande) {
        boites.push_back({genre,
                          demande.nom,
                          Icone::Aucune,
                          {},
                          demande.filtres,
                          demande.confirmerRemplacement,
                          demande.completerExtension});
        if (fichiers.empty()) {
            ADD_FAILURE() << "Dialogue de fichier sans réponse prévue";
            return {};
        }
        const QString choisi = fichiers.front();
        fichiers.pop_front();
        return {choisi};
    }
};

} // namespace shuttle::test
