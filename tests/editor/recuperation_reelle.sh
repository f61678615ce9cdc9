#!/bin/sh
# The program itself, as a person uses it: text typed into its window on a
# virtual screen, the program killed with SIGKILL, started again, the
# recovered text restored with the default answer (Entrée), and the text it
# holds then compared byte for byte with what was typed. Skipped (77) where
# Xvfb or xdotool is missing.
#
#   recuperation_reelle.sh build/bin/quillet
set -u
quillet=$1
command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || exit 77

tmp=$(mktemp -d)
serveur=
programme=
finir() {
    [ -n "$programme" ] && kill -9 "$programme" 2>/dev/null
    [ -n "$serveur" ] && kill "$serveur" 2>/dev/null
    rm -rf "$tmp"
}
trap finir EXIT
echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

# Home, settings and state in the temporary folder.
export HOME="$tmp/maison"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$tmp/execution"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
copies="$XDG_DATA_HOME/Quillet/Quillet/recuperation"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

# A free display, chosen by the server. It must not reset when the killed
# program, its last client, goes: the program started again would find no
# server for that moment.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/ecran" 2>/dev/null &
serveur=$!
for _ in $(seq 100); do [ -s "$tmp/ecran" ] && break; sleep 0.1; done
[ -s "$tmp/ecran" ] || echec "Xvfb ne démarre pas"
DISPLAY=:$(cat "$tmp/ecran")
export DISPLAY

# The window whose title is exactly $1, within 30 s.
attendreFenetre() {
    for _ in $(seq 300); do
        fenetre=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$fenetre" ] && { echo "$fenetre"; return 0; }
        sleep 0.1
    done
    return 1
}

# The only copy in the folder other than $1, within 30 s; its text to $2.
attendreCopie() {
    for _ in $(seq 300); do
        for copie in "$copies"/*.copie; do
            [ -f "$copie" ] && [ "$copie" != "$1" ] || continue
            longueur=$(grep -a '^texte ' "$copie" | cut -d ' ' -f 2)
            [ -n "$longueur" ] || continue
            tail -c "$longueur" "$copie" >"$2"
            echo "$copie"
            return 0
        done
        sleep 0.1
    done
    return 1
}

printf 'Bonjour le monde\r\nligne 2 : 1+2=3' >"$tmp/attendu"

"$quillet" &
programme=$!
principale=$(attendreFenetre 'Quillet - \[Sans titre\]') || echec "pas de fenêtre"
sleep 1
xdotool windowfocus --sync "$principale"
xdotool type --delay 30 'Bonjour le monde'
xdotool key Return
xdotool type --delay 30 'ligne 2 : 1+2=3'
premiere=$(attendreCopie "" "$tmp/avant") || echec "aucune copie écrite"
# The copy is written once typing pauses: wait for the whole text.
for _ in $(seq 100); do
    cmp -s "$tmp/attendu" "$tmp/avant" && break
    sleep 0.1
    premiere=$(attendreCopie "" "$tmp/avant")
done
cmp "$tmp/attendu" "$tmp/avant" || echec "la copie n'est pas le texte tapé"

kill -9 "$programme"
wait "$programme" 2>/dev/null
programme=

"$quillet" &
programme=$!
question=$(attendreFenetre 'Quillet') || echec "pas de question au redémarrage"
sleep 1
xdotool windowfocus --sync "$question"
xdotool key Return
attendreFenetre 'Quillet - \[Sans titre\]\*' >/dev/null || echec "texte non restauré"
seconde=$(attendreCopie "$premiere" "$tmp/apres") || echec "pas de copie après restauration"
cmp "$tmp/attendu" "$tmp/apres" || echec "le texte restauré diffère"
[ -e "$premiere" ] && echec "l'ancienne copie est restée"
echo "texte restauré octet pour octet ($(wc -c <"$tmp/apres") octets)"
exit 0
