#pragma once
// The main window's designed places and margins, in twips (bureau/twips.h
// turns them into pixels), for the code that builds the window and the code
// that resizes it.

namespace quillet {

constexpr int HauteurBalises = 540; // the tag toolbar
constexpr int GaucheTexte = 2520;   // the text area's left edge
constexpr int HautTexte = 1020;     // the text area's top, name boxes on one row
constexpr int MargeLargeur = 2590;  // window width - text area width
constexpr int MargeHauteur = 2080;  // window height - text area height
// Narrower or lower than these, the resize rule leaves the places as they are.
constexpr int LargeurMinRegle = 2600;
constexpr int HauteurMinRegle = 2080;

// A window that another one started (a second restored text, the file named
// at start-up) comes this far down and right of it, so that both show: the
// variable of the environment counts the steps.
constexpr int PasCascade = 450;
inline constexpr char VariableCascade[] = "QUILLET_CASCADE";

} // namespace quillet
