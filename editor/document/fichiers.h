#pragma once
// Reading and writing the document's files, without a window: a path gives
// a text with its record or the reasons it does not open; a text and its
// record give a file or the reason it was not written. Nothing here asks or
// shows anything; the window says the reasons.

#include "editor/document/fichiercourant.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>

// An opened file: on success its text (calculator codes) and record; on
// failure the reasons, the reader's own first when it has one, then the
// opening message.
struct Ouverture {
    bool ok = false;
    QStringList raisons;
    std::string texte;
    FichierCourant fichier;
    std::size_t zerosOtes = 0; // code-0 characters left out
};

Ouverture lireFichier(const QString &chemin);

// The writing of `texte` in the form its record says (a calculator file or
// plain text) at the record's path: an empty reason when done.
QString ecrireFichier(const std::string &texte, const FichierCourant &fichier);

// The path helpers: the folder part up to and including the last "/"; the
// name before its first "."; the part after the last "/".
QString dossierDe(const QString &chemin);
QString sansExtension(const QString &nom);
QString nomDeFichier(const QString &chemin);
