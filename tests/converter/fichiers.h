#pragma once
// Files for the converter's tests: a TI-92 Plus source as the editor writes
// it, whole-file reads and writes, a fixed local time.

#include "calcfile/codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>

#include <ostream>

// Readable QStrings in the test failures.
inline void PrintTo(const QString &texte, std::ostream *flux) {
    *flux << '"' << texte.toStdString() << '"';
}

namespace shuttle::test {

// A TI-92 Plus file with every code from 128 to 255 in its text.
inline std::string sourceTI92Plus(std::string texte = {}) {
    if (texte.empty()) {
        texte = "Titre\r\n";
        for (int c = 128; c <= 255; ++c)
            texte.push_back(static_cast<char>(c));
    }
    const calcfile::Ecriture ecriture =
        calcfile::ecrireTI(calcfile::TypeFichier::TI92Plus, {"main", "essai", texte});
    EXPECT_TRUE(ecriture.ok()) << ecriture.erreur;
    return ecriture.octets;
}

inline void ecrireFichier(const QString &chemin, const std::string &octets) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly)) << chemin.toStdString();
    ASSERT_EQ(fichier.write(octets.data(), static_cast<qint64>(octets.size())),
              static_cast<qint64>(octets.size()));
}

// The file's bytes; "<absent>" when there is no such file.
inline std::string lireFichier(const QString &chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return "<absent>";
    return fichier.readAll().toStdString();
}

// Every entry of a folder, hidden ones included.
inline QStringList contenuDossier(const QString &dossier) {
    return QDir(dossier).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every entry of a folder and what it holds: a regular file its permissions
// and bytes, a link where it points, anything else its kind (never opened:
// a pipe would block).
inline std::map<QString, std::string> instantane(const QString &dossier) {
    std::map<QString, std::string> entrees;
    for (const QString &nom : contenuDossier(dossier)) {
        const QFileInfo info(dossier + '/' + nom);
        if (info.isSymLink())
            entrees[nom] = "lien vers " + info.symLinkTarget().toStdString();
        else if (info.isFile())
            entrees[nom] =
                std::to_string(int(info.permissions())) + ' ' + lireFichier(info.filePath());
        else
            entrees[nom] = info.isDir() ? "<dossier>" : "<spécial>";
    }
    return entrees;
}

// 23 February 2003, 14:05 (local time).
inline std::tm heureFixe(int minutes = 5) {
    std::tm t{};
    t.tm_year = 103;
    t.tm_mon = 1;
    t.tm_mday = 23;
    t.tm_hour = 14;
    t.tm_min = minutes;
    return t;
}

// What the Voyage 200 file for `source` holds, converted at heureFixe().
inline std::string attenduV200(std::string source) {
    source[6] = 'P';
    source.replace(18, 31, "TextObject file 23/02/03, 14:05");
    return source;
}

} // namespace shuttle::test
