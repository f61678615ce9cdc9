#pragma once
// What the PDF tests share: a command's output, and files in a temporary
// folder.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <string>

namespace exportation::test {

// The standard output of a shell command, and whether it succeeded.
struct Sortie {
    std::string texte;
    bool reussie = false;
};

inline Sortie executer(const std::string &commande) {
    Sortie s;
    FILE *tube = popen((commande + " 2>/dev/null").c_str(), "r");
    if (!tube)
        return s;
    char tampon[65536];
    std::size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, tube)) > 0)
        s.texte.append(tampon, lus);
    s.reussie = pclose(tube) == 0;
    return s;
}

inline bool ecrire(const QString &chemin, const QByteArray &octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

inline QByteArray lire(const QString &chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace exportation::test
