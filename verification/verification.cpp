/*
 * Lists what a text will lose or show differently on a calculator screen. The page is laid out
 * first; the size is then checked, a backward pass works out which styles stay on to the end of
 * the text, and a forward pass adds each line's remarks. The page and the remarks live in the
 * Verification object and are replaced by its next check.
 */
#include "verification.h"

#include "calcfile/decoupage.h"
#include "calcfile/format.h"
#include "charset/display.h"
#include "charset/utf8.h"
#include "markup/scan.h"
#include "markup/tags.h"

#include <algorithm>

namespace verification {

namespace {

using apercu::Styles;

// The styles that a style tag switches, with the tag's letter.
constexpr std::pair<std::uint16_t, char> Bascules[] = {
    {apercu::Souligne, 'U'}, {apercu::Pointille, 'N'}, {apercu::Barre, 'S'},
    {apercu::Inverse, 'I'},  {apercu::Vecteur, 'V'},   {apercu::Exposant, 'E'},
};

// What the style tags of `ligne` leave in force after `entree`.
Styles stylesApres(std::string_view ligne, Styles styles) {
    // A recognised tag takes two characters, so the scan jumps over both and its letter is never
    // read as the start of another tag. A lone last character cannot form a tag, hence the bound.
    for (std::size_t i = 0; i + 1 < ligne.size();) {
        const char lettre = ligne[i + 1];
        if (ligne[i] == '&' && markup::estLettreLigne(lettre)) {
            i += 2;
        } else if (ligne[i] == '#' && markup::estLettreStyle(lettre)) {
            // Style tags are toggles: a second #U undoes the first, so an even number of them
            // leaves the style as it was on entry.
            for (const auto &[drapeau, l] : Bascules) {
                if (l == lettre)
                    styles.styles ^= drapeau;
            }
            // Sizes are set, not toggled, and stored from 0: #1 gives 0, #3 gives 2.
            if (lettre >= '1' && lettre <= '3')
                styles.taille = static_cast<std::uint8_t>(lettre - '1');
            i += 2;
        } else {
            ++i;
        }
    }
    return styles;
}

std::string nomEcran(apercu::Modele modele) {
    return modele == apercu::Modele::TI89 ? "la TI-89" : "la TI-92";
}

// The closing parenthesis must stay the last byte, because verifier inserts the size just before
// it.
std::string code(std::uint8_t c) {
    std::string s = "« ";
    charset::ajouterUtf8(s, charset::versUnicode(c));
    return s + " » (code " + std::to_string(c) + ")";
}

// True for an empty string too, so a bookmark with nothing after its mark counts as untitled.
bool blanc(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

} // namespace

// The returned reference is to the member list, which the next call clears; a caller that needs
// the remarks for longer must copy them.
const std::vector<Remarque> &Verification::verifier(std::string_view texte, apercu::Modele modele) {
    page_.composer(texte, modele);
    remarques_.clear();
    const auto &lignes = page_.lignes();
    const auto &rangees = page_.rangees();
    const auto &caracteres = page_.caracteres();
    const std::size_t n = lignes.size();
    // End of line i, its CR LF left out: if the next line starts at 7, this one ends at 5. The
    // last line runs to the end of the text.
    auto fin = [&](std::size_t i) { return i + 1 < n ? lignes[i + 1].position - 2 : texte.size(); };

    // The size, and the line where it passes the limit.
    const std::size_t taille = calcfile::tailleCalculatrice(texte);
    if (taille > calcfile::MaxTexteLien) {
        // When both limits are passed, the remark quotes the file's one.
        const bool fichier = taille > calcfile::MaxTexteEcrit;
        const std::size_t limite = fichier ? calcfile::MaxTexteEcrit : calcfile::MaxTexteLien;
        std::size_t cumul = 0, ligne = 0;
        for (; ligne < n; ++ligne) {
            // Counts one byte for the break before each line but the first, and one more in front
            // of a line that is not a bookmark, whose mark is already in the text. Plain lines of
            // 5 and 3 characters give 6, then 6 + 5 = 11.
            cumul += (ligne > 0 ? 1 : 0) + fin(ligne) - lignes[ligne].position +
                     (lignes[ligne].signet ? 0 : 1);
            if (cumul > limite)
                break;
        }
        // If the running total never passes the limit, the loop ends at n; the remark then goes to
        // the last line.
        ligne = std::min(ligne, n - 1);
        remarques_.push_back(
            {Genre::TropLong, ligne, lignes[ligne].position,
             std::string(fichier ? "Texte trop long pour un fichier de calculatrice : "
                                 : "Texte trop long pour l'envoi par le câble : ") +
                 calcfile::nombre(taille) + " octets (" + calcfile::nombre(limite) +
                 " au plus), dépassés sur cette ligne"});
    }

    // For each line, the styles it leaves on that stay on to the text's end.
    std::vector<Styles> sorties(n);
    std::vector<std::uint16_t> jusquauBout(n);
    std::vector<bool> tailleJusquauBout(n);
    // Runs backwards because each line's answer builds on the next one's. A line's exit styles are
    // the next line's entry styles, so only the last line has to be scanned.
    for (std::size_t i = n; i-- > 0;) {
        sorties[i] =
            i + 1 < n ? lignes[i + 1].entree
                      : stylesApres(texte.substr(lignes[i].position, fin(i) - lignes[i].position),
                                    lignes[i].entree);
        jusquauBout[i] = i + 1 < n ? jusquauBout[i + 1] & sorties[i].styles : sorties[i].styles;
        // Holds while the exit size stays the same down to the end: for exits 0, 2, 2 it is false,
        // true, true.
        tailleJusquauBout[i] =
            i + 1 < n ? tailleJusquauBout[i + 1] && sorties[i + 1].taille == sorties[i].taille
                      : true;
    }

    for (std::size_t i = 0; i < n; ++i) {
        const apercu::Ligne &ligne = lignes[i];
        auto ajouter = [&](Genre genre, std::string message) {
            remarques_.push_back({genre, i, ligne.position, std::move(message)});
        };
        // A line may spread over several screen rows; however many are cut, it gets one remark.
        if (std::any_of(rangees.begin() + ligne.debutRangees, rangees.begin() + ligne.finRangees,
                        [](const apercu::Rangee &r) { return r.coupee; }))
            ajouter(Genre::LigneCoupee, "Ligne coupée par l'écran de " + nomEcran(modele));

        const Styles &entree = ligne.entree;
        const Styles &sortie = sorties[i];
        for (const auto &[drapeau, lettre] : Bascules) {
            // Only the line that turns the style on is reported. Lines that merely inherit it stay
            // silent, so one forgotten tag does not fill the list.
            if ((sortie.styles & drapeau) && !(entree.styles & drapeau)) {
                ajouter(Genre::StyleOuvert,
                        std::string("Balise #") + lettre + " laissée ouverte " +
                            ((jusquauBout[i] & drapeau) ? "jusqu'à la fin du texte"
                                                        : "en fin de ligne"));
            }
        }
        // Going back to the default size is no remark, but a change from #1 to #3 is a new one.
        if (sortie.taille != apercu::TailleParDefaut && sortie.taille != entree.taille) {
            ajouter(Genre::StyleOuvert,
                    std::string("Balise #") + static_cast<char>('1' + sortie.taille) +
                        " laissée ouverte " +
                        (tailleJusquauBout[i] ? "jusqu'à la fin du texte" : "en fin de ligne") +
                        " (sans #2)");
        }

        // The bookmark's mark is the line's first character, so the title starts one further on
        // and is one shorter.
        if (ligne.signet && blanc(markup::supprBalises(
                                texte.substr(ligne.position + 1, fin(i) - ligne.position - 1))))
            ajouter(Genre::SignetVide, "Signet sans titre");

        // Guards the finRangees - 1 below, which needs at least one row.
        if (ligne.debutRangees < ligne.finRangees) {
            // Holds each code and size pair once, in order of appearance: a character missing at
            // two sizes is listed twice, but repeats at one size are not.
            std::vector<std::pair<std::uint8_t, std::uint8_t>> absents; // code, size
            for (std::uint32_t k = rangees[ligne.debutRangees].debut;
                 k < rangees[ligne.finRangees - 1].fin; ++k) {
                const apercu::Caractere &c = caracteres[k];
                if (!(c.styles & apercu::Vide) && apercu::estBoite(c.taille, c.code) &&
                    std::find(absents.begin(), absents.end(), std::pair{c.code, c.taille}) ==
                        absents.end())
                    absents.emplace_back(c.code, c.taille);
            }
            if (!absents.empty()) {
                std::string message = absents.size() > 1 ? "Caractères que l'écran ne montre pas : "
                                                         : "Caractère que l'écran ne montre pas : ";
                for (std::size_t k = 0; k < absents.size(); ++k) {
                    if (k > 0)
                        message += ", ";
                    message += code(absents[k].first);
                    // Goes in before the final parenthesis: "(code 65)" at stored size 1 becomes
                    // "(code 65, taille #2)".
                    message.insert(message.size() - 1,
                                   ", taille #" + std::to_string(absents[k].second + 1));
                }
                ajouter(Genre::CaractereAbsent, std::move(message));
            }
        }
    }
    return remarques_;
}

// The list is copied out, since the object that owns it ends with this call.
std::vector<Remarque> verifier(std::string_view texte, apercu::Modele modele) {
    Verification v;
    return v.verifier(texte, modele);
}

std::string libelle(const Remarque &remarque) {
    return "Ligne " + calcfile::nombre(remarque.ligne + 1) + " : " + remarque.message;
}

} // namespace verification
