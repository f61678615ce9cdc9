#pragma once
// File names as the system has them: bytes, most often UTF-8, but any bytes
// but "/" and 0. A QString holds such a name without loss: the UTF-8 parts
// as their characters, every byte that is no valid UTF-8 as the lone
// surrogate U+DC80 + byte, which no real character is. The file layer is
// given the bytes back.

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
