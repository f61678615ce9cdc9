#pragma once
// An edit box of calculator codes with its caret, as the options dialog edits
// a title style's text in one. The main window makes them of its own text
// area's kind, so that the text shows and takes keys as in the document; the
// dialogs know only this face of it.

#include <functional>
#include <memory>
#include <string>

class QPlainTextEdit;
class QWidget;

namespace quillet {

class BoiteCodes {
public:
    virtual ~BoiteCodes() = default;

    // The widget, owned by the parent it was made with.
    virtual QPlainTextEdit &zone() = 0;
    virtual std::string codes() const = 0;
    virtual void setCodes(const std::string &codes) = 0;
    // The caret, as a position in codes.
    virtual int curseur() const = 0;
    virtual void setCurseur(int position) = 0;
};

// Makes a box whose widget is a child of `parent`.
using FabriqueBoiteCodes = std::function<std::unique_ptr<BoiteCodes>(QWidget *parent)>;

} // namespace quillet
