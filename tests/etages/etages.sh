#!/bin/bash
# The floors of the house, as the includes draw them: each folder includes
# only itself and the folders below it. One line a folder: the folder, then
# what it may include. A file of the editor's root (data files, the font, the
# modal boxes) stands between its model (document/) and its dialogs. The
# main window (fenetre/frmmain*) stands above its commands (fenetre/commandes/),
# which stand above the text area and its widgets (the rest of fenetre/).
#
#   etages.sh SOURCES
set -u
racine=$1
bibliotheques="charset markup calcfile apercu importation orthographe lien verification exportation"
regles="
charset:
markup: charset
calcfile: charset markup
apercu: charset markup calcfile
importation: charset markup
orthographe: charset markup calcfile
lien: charset markup calcfile
verification: charset markup calcfile apercu
exportation: charset markup calcfile apercu
bureau: charset markup calcfile
editor/document: $bibliotheques
editor: $bibliotheques bureau editor/document
editor/dialogues: $bibliotheques bureau editor/document editor
editor/apercu: $bibliotheques bureau editor/document editor editor/dialogues
editor/fenetre: $bibliotheques bureau editor/document editor editor/dialogues editor/apercu
editor/fenetre/commandes: $bibliotheques bureau editor/document editor editor/dialogues editor/apercu editor/fenetre
editor/fenetre/frmmain: $bibliotheques bureau editor/document editor editor/dialogues editor/apercu editor/fenetre editor/fenetre/commandes
converter: $bibliotheques bureau
tools/calctext: $bibliotheques
"

# The floor of an included path: editor's subfolders are floors of their
# own, its root files one floor, the main window's files one floor, tools/
# holds programs.
etage() {
    case $1 in
    editor/fenetre/frmmain*) echo editor/fenetre/frmmain ;;
    editor/*/*) echo "${1%/*}" ;;
    editor/*) echo editor ;;
    tools/*/*) echo "${1%/*}" ;;
    */*) echo "${1%%/*}" ;;
    *) echo . ;;
    esac
}

fautes=0
while IFS=: read -r dossier permis; do
    [ -n "$dossier" ] || continue
    if [ "$dossier" = editor ]; then
        fichiers=$(find "$racine/editor" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) ! -name main.cpp)
    elif [ "$dossier" = editor/fenetre/frmmain ]; then
        fichiers=$(find "$racine/editor/fenetre" -maxdepth 1 -name 'frmmain*')
    elif [ "$dossier" = editor/fenetre ]; then
        fichiers=$(find "$racine/editor/fenetre" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) ! -name 'frmmain*')
    else
        fichiers=$(find "$racine/$dossier" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \))
    fi
    [ -n "$fichiers" ] || { echo "dossier sans source : $dossier"; fautes=$((fautes + 1)); continue; }
    for fichier in $fichiers; do
        while read -r inclus; do
            cible=$(etage "$inclus")
            [ "$cible" = . ] || [ "$cible" = "$dossier" ] && continue
            case " $permis " in
            *" $cible "*) ;;
            *)
                echo "${fichier#"$racine"/} inclut $inclus : $dossier n'est pas au-dessus de $cible"
                fautes=$((fautes + 1))
                ;;
            esac
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$fichier")
    done
done <<<"$regles"
[ "$fautes" -eq 0 ] && echo "aucune inclusion ne remonte"
exit $((fautes > 0))
