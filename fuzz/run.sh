#!/usr/bin/env bash
# Runs every fuzz target: first once over each crash ever found
# (fuzz/crashes/<target>/), then for SECONDS seconds from its seed corpus
# (fuzz/corpus/<target>/). Fuzzing works on a temporary copy of the corpus, so
# the seeds stay as committed; a new crash is copied to fuzz/crashes/<target>/
# to become a fixture. Exits non-zero when any target crashes.
#
# Usage: fuzz/run.sh BIN_DIR SECONDS
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BIN_DIR SECONDS" >&2
  exit 2
fi
bin="$(cd "$1" && pwd)"
secondes="$2"
ici="$(cd "$(dirname "$0")" && pwd)"
cibles=(fuzz_lecture fuzz_texte fuzz_ecriture fuzz_importation fuzz_copie fuzz_exportation)

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT

# Longest input tried: the plain-text reader needs more than 65,528 bytes to
# reach its limit.
longueur_max() {
  case "$1" in
    fuzz_texte) echo 70000 ;;
    *) echo 8192 ;;
  esac
}

echec=0
for cible in "${cibles[@]}"; do
  exe="$bin/$cible"
  if [ ! -x "$exe" ]; then
    echo "== $cible : introuvable ($exe)" >&2
    echec=1
    continue
  fi

  fixtures=()
  if [ -d "$ici/crashes/$cible" ]; then
    while IFS= read -r -d '' f; do fixtures+=("$f"); done \
      < <(find "$ici/crashes/$cible" -type f ! -name .gitkeep -print0 | sort -z)
  fi
  if ((${#fixtures[@]})); then
    echo "== $cible : ${#fixtures[@]} plantage(s) connu(s)"
    if ! "$exe" "${fixtures[@]}"; then
      echo "== $cible : un plantage connu se reproduit" >&2
      echec=1
      continue
    fi
  fi

  corpus="$travail/corpus-$cible"
  artefacts="$travail/artefacts-$cible"
  mkdir -p "$corpus" "$artefacts"
  cp -R "$ici/corpus/$cible/." "$corpus/" 2>/dev/null || true
  echo "== $cible : $secondes s"
  if ! "$exe" -max_total_time="$secondes" -max_len="$(longueur_max "$cible")" \
      -artifact_prefix="$artefacts/" -print_final_stats=1 "$corpus"; then
    echec=1
    mkdir -p "$ici/crashes/$cible"
    for f in "$artefacts"/*; do
      [ -e "$f" ] || continue
      cp "$f" "$ici/crashes/$cible/"
      echo "== $cible : plantage gardé dans fuzz/crashes/$cible/$(basename "$f")" >&2
    done
  fi
done
exit "$echec"
