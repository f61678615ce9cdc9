#!/usr/bin/env bash
# Installs the built tree into a temporary prefix and checks it as a desktop
# would see it: the layout, the desktop entries and the MIME file, the file
# types and their default programs through xdg-mime, the installed Shuttle and
# calctext, and the installed Quillet started offscreen (its font, its icon,
# its manual in the help window).
#   installation.sh BUILD_DIR SOURCE_DIR INSPECTOR_LIBRARY
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") inspecteur=$(realpath "$3")

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
prefixe=$temp/prefixe
echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }

cmake --install "$build" --prefix "$prefixe" >/dev/null

# The layout, exactly; every file the install wrote is inside the prefix.
attendu=(
  bin/calctext bin/quillet bin/shuttle
  share/applications/quillet.desktop share/applications/shuttle.desktop
  share/doc/quillet/LICENSE-DejaVu.txt share/doc/quillet/changelog.gz share/doc/quillet/copyright
  share/man/man1/calctext.1.gz share/man/man1/quillet.1.gz share/man/man1/shuttle.1.gz
  share/metainfo/fr.quillet.quillet.metainfo.xml
  share/icons/hicolor/scalable/apps/quillet.svg
  share/icons/hicolor/scalable/apps/shuttle.svg
  share/icons/hicolor/scalable/mimetypes/quillet-texte.svg
  share/mime/packages/quillet.xml
  share/quillet/ZA89.ttf
)
manuel=0
if [ -f "$source/editor/manuel-fr.md" ]; then
  attendu+=(share/quillet/manuel-fr.md)
  manuel=1
fi
diff <(printf '%s\n' "${attendu[@]}" | sort) <(cd "$prefixe" && find . -type f | sed 's|^\./||' | sort) ||
  echec "the installed files are not the expected ones"
for programme in calctext quillet shuttle; do
  [ -x "$prefixe/bin/$programme" ] || echec "bin/$programme is not executable"
  # The compressed manual page, as man reads it.
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefixe/share/man/man1/$programme.1.gz" 2>/dev/null |
    grep -q "^NOM" || echec "man $programme.1.gz shows no page"
done
if grep -v "^$prefixe/" "$build/install_manifest.txt"; then
  echec "files installed outside the prefix"
fi

# The desktop entries and the MIME file, as the desktop's tools read them.
for entree in quillet shuttle; do
  desktop-file-validate "$prefixe/share/applications/$entree.desktop" || echec "$entree.desktop"
done
xmllint --noout "$prefixe/share/mime/packages/quillet.xml" || echec "quillet.xml is not well-formed"
export XDG_DATA_DIRS="$prefixe/share:/usr/share" XDG_DATA_HOME="$temp/maison/.local/share"
export XDG_CONFIG_HOME="$temp/maison/.config" HOME="$temp/maison"
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$HOME"
avertissements=$(update-mime-database "$prefixe/share/mime" 2>&1) || echec "update-mime-database failed"
[ -z "$avertissements" ] || echec "update-mime-database: $avertissements"
update-desktop-database "$prefixe/share/applications" || echec "update-desktop-database failed"

# The types of calculator files, by name (any letter case) or by signature.
travail=$temp/travail
mkdir -p "$travail"
cd "$travail"
printf 'Bonjour\r\n' >texte.txt
"$prefixe/bin/calctext" creer texte.txt x.89t
"$prefixe/bin/calctext" creer texte.txt y.9xt
"$prefixe/bin/calctext" creer texte.txt w.92t
cp x.89t MAJUSCULES.89T
cp x.89t sans-nom-de-type
cp y.9xt z.v2t
# A TI-89 variable file that holds no text (type byte 0x12 at offset 72).
{ head -c 72 x.89t; printf '\022'; tail -c +74 x.89t; } >programme
while read -r fichier type; do
  obtenu=$(xdg-mime query filetype "$fichier")
  [ "$obtenu" = "$type" ] || echec "xdg-mime query filetype $fichier: $obtenu, not $type"
done <<'FIN'
x.89t application/x-ti89-text
MAJUSCULES.89T application/x-ti89-text
sans-nom-de-type application/x-ti89-text
y.9xt application/x-ti92plus-text
w.92t application/x-ti92-text
z.v2t application/x-v200-text
programme application/octet-stream
FIN
# Shuttle stays the other program offered for the TI-92 Plus and Voyage 200 texts.
for type in application/x-ti92plus-text application/x-v200-text; do
  grep -q "^$type=quillet.desktop;shuttle.desktop;$" "$prefixe/share/applications/mimeinfo.cache" ||
    echec "Quillet then Shuttle are not the programs of $type"
done
while read -r type programme; do
  obtenu=$(xdg-mime query default "$type")
  [ "$obtenu" = "$programme" ] || echec "xdg-mime query default $type: $obtenu, not $programme"
done <<'FIN'
application/x-ti89-text quillet.desktop
application/x-ti92plus-text quillet.desktop
application/x-ti92-text quillet.desktop
application/x-v200-text quillet.desktop
FIN

# The installed Shuttle, with no display, takes a relative name from here.
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; "$prefixe/bin/shuttle" y </dev/null) ||
  echec "shuttle y"
[ -f y.v2t ] || echec "shuttle y wrote no y.v2t here"

# The installed Quillet, offscreen, from another folder than its own: no
# start-up message (its font is found), an icon, and the manual in the help
# window; without the manual, the help names the path it tried.
quillet() {
  QT_QPA_PLATFORM=offscreen QUILLET_INSPECTION="$temp/inspection" LD_PRELOAD="$inspecteur" \
    timeout 60 "$prefixe/bin/quillet" </dev/null >/dev/null 2>"$temp/erreurs" || {
    echec "quillet ended with status $?: $(cat "$temp/inspection" "$temp/erreurs")"
    return 1
  }
}
if quillet; then
  inspection=$(cat "$temp/inspection")
  grep -q '^FENETRE Quillet - \[Sans titre\]$' <<<"$inspection" || echec "no main window: $inspection"
  grep -q '^ICONE oui$' <<<"$inspection" || echec "the windows have no icon: $inspection"
  if [ "$manuel" = 1 ]; then
    # The manual's title, its Markdown mark gone: the help draws the text.
    premiere=$(grep -m1 . "$prefixe/share/quillet/manuel-fr.md" | tr -d '\r' | sed 's/^# //')
    grep -qF "AIDE $premiere" <<<"$inspection" || echec "the help does not show the manual: $inspection"
    rm "$prefixe/share/quillet/manuel-fr.md"
    if quillet; then
      grep -qxF "AIDE fichier introuvable : $prefixe/share/quillet/manuel-fr.md" "$temp/inspection" ||
        echec "the help does not name the path it tried: $(cat "$temp/inspection")"
    fi
  else
    echo "No manual in the sources yet: the help window is not checked."
  fi
fi

if ((echecs)); then
  exit 1
fi
echo "Installation checked in $prefixe."
