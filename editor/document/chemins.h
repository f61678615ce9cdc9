#pragma once
// File names as the system has them, bytes that need not be valid UTF-8,
// carried in a QString without loss by the byte-keeping codec of
// charset/nomsfichiers.h. The file layer is given the bytes back.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <string>

namespace quillet {

// The name of `octets` as a QString that gives them back.
QString cheminDepuisOctets(const QByteArray &octets);

// The bytes of a name that cheminDepuisOctets made, or that Qt gave (a UTF-8
// name as the system writes it).
std::string octetsDuChemin(const QString &chemin);

// The path of a local file's URL (a dropped file), its bytes kept.
QString cheminDepuisUrl(const QUrl &url);

} // namespace quillet
