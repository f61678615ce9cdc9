#pragma once
// A fixture for tests that read and write files: a temporary folder, and
// files written and read in it byte for byte.

#include "calcfile/codec.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace quillet::test {

class DossierTest : public ::testing::Test {
protected:
    QTemporaryDir dossier;

    QString chemin(const QString &nom) const { return dossier.filePath(nom); }

    static void ecrire(const QString &chemin, const std::string &octets) {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        ASSERT_EQ(fichier.write(octets.data(), qint64(octets.size())), qint64(octets.size()));
    }

    static std::string lire(const QString &chemin) {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return "<absent>";
        const QByteArray octets = fichier.readAll();
        return {octets.constData(), std::size_t(octets.size())};
    }

    // A calculator file as the foundation's writer makes it.
    static std::string fichierTI(calcfile::TypeFichier type, const std::string &texte,
                                 const std::string &dossierTI = "main",
                                 const std::string &variable = "untitled") {
        const auto ecriture = calcfile::ecrireTI(type, {dossierTI, variable, texte});
        EXPECT_TRUE(ecriture.ok()) << ecriture.erreur;
        return ecriture.octets;
    }
};

} // namespace quillet::test
