/*
 * Turns the bytes of a plain-text file into editor text in calculator codes, and editor text back
 * into bytes. Reading drops zero bytes, chooses between UTF-8 and one byte per code, then goes
 * line by line: UTF-8 lines pass through ligneUtf8, and raw line ends are rewritten as CR LF. The
 * form and the first line end found stay in the result, so that a caller can hand them to
 * ecrireTexteBrut and get the file's own conventions back. A refused text comes back empty, with
 * tropVolumineux and erreur set.
 */
#include "calcfile/textebrut.h"

#include "charset/display.h"
#include "charset/utf8.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace calcfile {

namespace {

constexpr char CR = 13;
constexpr char LF = 10;
constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool multiOctet(std::string_view octets) {
    for (const char c : octets) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

// One line of a UTF-8 file as calculator codes: a character that no code
// shows becomes its nearest ones, noted in `substitutions`.
std::string ligneUtf8(std::string_view ligne, charset::Substitutions &substitutions) {
    std::string codes;
    codes.reserve(ligne.size());
    std::size_t pos = 0;
    while (pos < ligne.size()) {
        const auto octet = static_cast<unsigned char>(ligne[pos]);
        // ASCII bytes must not reach ajouterCaractere, which would replace a control and note it:
        // a tab stays code 9 here instead of becoming a space.
        if (octet < 0x80) {
            codes += static_cast<char>(octet); // ASCII, controls included, as itself
            ++pos;
            continue;
        }
        const char32_t c = charset::lireUtf8(ligne, pos).value_or(0xFFFD); // checked valid
        // The picture of code 0 stands for it: kept here, counted with the
        // zero bytes by the caller.
        if (const auto code = c <= 0xFFFF ? charset::depuisUnicode(static_cast<char16_t>(c))
                                          : std::optional<unsigned char>{};
            code && *code == 0)
            codes += '\0';
        else
            charset::ajouterCaractere(codes, c, substitutions);
    }
    return codes;
}

} // namespace

LectureTexteBrut lireTexteBrut(std::string_view octets, bool octetParOctet, Portee portee) {
    const bool entiere = portee == Portee::Entiere;
    LectureTexteBrut lecture;
    auto tropGrand = [&] {
        lecture.texte.clear();
        lecture.tropVolumineux = true;
        lecture.erreur = TropVolumineux;
        return lecture;
    };
    // Tested on the raw size, before the bytes are copied below.
    if (octets.size() > (entiere ? MaxOctetsTexteLong : MaxOctetsTexte))
        return tropGrand();

    // Zero bytes go first, so that a UTF-16 text of the ASCII range keeps its
    // line ends whole.
    std::string sansZeros(octets);
    lecture.zerosOtes = std::erase(sansZeros, '\0');
    std::string_view reste = sansZeros;

    // Plain ASCII without a mark keeps the form Octets; both readings would give the same codes
    // for it.
    if (!octetParOctet && charset::estUtf8(reste)) {
        if (reste.starts_with(Bom)) {
            lecture.forme = FormeTexte::Utf8Bom;
            reste.remove_prefix(Bom.size());
        } else if (multiOctet(reste)) {
            lecture.forme = FormeTexte::Utf8;
        }
    }

    std::size_t debut = 0;
    bool finVue = false;
    while (debut < reste.size()) {
        const auto fin = std::min(reste.find_first_of("\r\n", debut), reste.size());
        const std::string_view ligne = reste.substr(debut, fin - debut);
        if (lecture.forme == FormeTexte::Octets) {
            lecture.texte.append(ligne);
        } else {
            std::string ligneCodes = ligneUtf8(ligne, lecture.substitutions);
            // The display character of code 0 stands for it: left out too.
            lecture.zerosOtes += std::erase(ligneCodes, '\0');
            lecture.texte += ligneCodes;
        }
        // In the bounded reading an unterminated last line gets its CR LF here, so "a" and "a\n"
        // both give "a\r\n".
        if (fin < reste.size() || !entiere)
            lecture.texte += "\r\n";
        // Without a line end fin is the size and debut passes it by one; the tests on fin below
        // then guard each access, and the loop stops.
        debut = fin + 1;
        const bool crLf =
            fin < reste.size() && reste[fin] == CR && debut < reste.size() && reste[debut] == LF;
        // The exchange runs only when a line end was found and gives false the first time, so
        // later line ends of another kind leave fins alone.
        if (fin < reste.size() && !std::exchange(finVue, true))
            lecture.fins =
                crLf ? FinDeLigne::CrLf : (reste[fin] == CR ? FinDeLigne::Cr : FinDeLigne::Lf);
        if (crLf)
            ++debut;
    }
    // ligneUtf8 can put code 13 or 10 inside a line, from ␍ or ␊, so the whole text is settled
    // here. The size test comes after, to measure the final text.
    lecture.finsDeLigne = reglerFinsDeLigne(lecture.texte);
    if (!entiere && !tientDansFichier(lecture.texte))
        return tropGrand();
    return lecture;
}

LectureTexteBrut lireTexteLong(std::string_view octets, bool octetParOctet) {
    return lireTexteBrut(octets, octetParOctet, Portee::Entiere);
}

std::string ecrireTexteBrut(std::string_view editeur, FormeTexte forme, FinDeLigne fins) {
    const std::string_view finLigne =
        fins == FinDeLigne::CrLf ? "\r\n" : (fins == FinDeLigne::Cr ? "\r" : "\n");
    std::string sortie;
    sortie.reserve(editeur.size() + editeur.size() / 4 + Bom.size());
    if (forme == FormeTexte::Utf8Bom)
        sortie += Bom;
    for (std::size_t i = 0; i < editeur.size(); ++i) {
        const auto code = static_cast<unsigned char>(editeur[i]);
        // Only the pair is a line end: a CR alone goes out as ␍ in UTF-8, and as byte 13 in the
        // byte form.
        if (code == CR && i + 1 < editeur.size() && editeur[i + 1] == LF) {
            sortie += finLigne;
            ++i;
        } else if (forme == FormeTexte::Octets || (code >= 32 && code <= 126)) {
            sortie += static_cast<char>(code);
        } else {
            // Code 233 gives one character, the bytes C3 A9; code 154 gives two, "x" and U+0304,
            // which ligneUtf8 joins again on reading.
            for (const char16_t c : charset::versEchange(code))
                charset::ajouterUtf8(sortie, c);
        }
    }
    return sortie;
}

} // namespace calcfile
