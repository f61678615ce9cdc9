#pragma once
// File names as the system keeps them, bytes that need not be valid UTF-8,
// carried in a QString without loss by the byte-keeping codec of
// charset/nomsfichiers.h, and the names derived from them.

#include <QByteArray>
#include <QString>

#include <filesystem>

namespace shuttle {

QString cheminDepuisOctets(const QByteArray &octets);
QByteArray octetsDuChemin(const QString &chemin);
// The path for the file layer (calcfile/disque.h): the same bytes.
std::filesystem::path cheminSysteme(const QString &chemin);

// calcfile's derived names (the other extension), on the name's bytes.
QString nomV200(const QString &nom);
QString nomTI92(const QString &nom);

// The name for a message: each kept byte shown as "�".
QString cheminAffichable(const QString &chemin);

} // namespace shuttle
