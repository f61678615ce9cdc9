#!/usr/bin/env bash
# Runs every fuzz target: first once over each crash ever found
# (fuzz/crashes/<target>/), then for SECONDS seconds from its seed corpus
# (fuzz/corpus/<target>/). Targets run side by side, one a processor (JOBS,
# default nproc); each one's output is printed whole when it ends. Fuzzing
# works on a temporary copy of the corpus, so the seeds stay as committed; a
# new crash is copied to fuzz/crashes/<target>/ to become a fixture. Exits
# non-zero when any target crashes.
#
# Usage: fuzz/run.sh BIN_DIR SECONDS [JOBS]
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BIN_DIR SECONDS [JOBS]" >&2
  exit 2
fi
bin="$(cd "$1" && pwd)"
secondes="$2"
travaux="${3:-$(nproc)}"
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

# One target, from its known crashes to the end of its run; its exit status
# says whether it crashed.
fuzzer() {
  local cible="$1"
  local exe="$bin/$cible"
  if [ ! -x "$exe" ]; then
    echo "== $cible : introuvable ($exe)" >&2
    return 1
  fi

  local fixtures=()
  if [ -d "$ici/crashes/$cible" ]; then
    while IFS= read -r -d '' f; do fixtures+=("$f"); done \
      < <(find "$ici/crashes/$cible" -type f ! -name .gitkeep -print0 | sort -z)
  fi
  if ((${#fixtures[@]})); then
    echo "== $cible : ${#fixtures[@]} plantage(s) connu(s)"
    if ! "$exe" "${fixtures[@]}"; then
      echo "== $cible : un plantage connu se reproduit" >&2
      return 1
    fi
  fi

  local corpus="$travail/corpus-$cible"
  local artefacts="$travail/artefacts-$cible"
  mkdir -p "$corpus" "$artefacts"
  cp -R "$ici/corpus/$cible/." "$corpus/" 2>/dev/null || true
  echo "== $cible : $secondes s"
  if ! "$exe" -max_total_time="$secondes" -max_len="$(longueur_max "$cible")" \
      -artifact_prefix="$artefacts/" -print_final_stats=1 "$corpus"; then
    mkdir -p "$ici/crashes/$cible"
    for f in "$artefacts"/*; do
      [ -e "$f" ] || continue
      cp "$f" "$ici/crashes/$cible/"
      echo "== $cible : plantage gardé dans fuzz/crashes/$cible/$(basename "$f")" >&2
    done
    return 1
  fi
}

echec=0
declare -A enCours=()
# Waits for one running target, prints its output and notes a crash.
attendreUn() {
  local pid
  wait -n -p pid || true
  local cible="${enCours[$pid]}"
  unset "enCours[$pid]"
  cat "$travail/sortie-$cible"
  [ -e "$travail/echec-$cible" ] && echec=1
  return 0
}

for cible in "${cibles[@]}"; do
  while ((${#enCours[@]} >= travaux)); do attendreUn; done
  (fuzzer "$cible" || touch "$travail/echec-$cible") >"$travail/sortie-$cible" 2>&1 &
  enCours[$!]="$cible"
done
while ((${#enCours[@]})); do attendreUn; done
exit "$echec"
