#!/usr/bin/env bash
# Times numohost against spreadsheets on the same content: 1,000 to 100,000 formulas as a grid over 100 tables, as a
# chain, and as one table with one SUM over all the rest (bench/LargeDocument.h). numohost opens each document and
# shows every table; a spreadsheet reads the CSV of the same formulas and writes every result as CSV. Each figure is
# the whole process, start-up included, the best of a few runs.
#
#   bench/compare-with-peers.sh [--install] [--peer gnumeric|libreoffice]... [--sizes "1000 10000"] [--runs N]
#
# Without --peer only numohost is timed. A peer is used when its program is on the PATH; --install installs the
# missing ones from the distribution's packages first (gnumeric for ssconvert, libreoffice-calc for soffice).
# Nothing else depends on a peer.
set -euo pipefail
cd "$(dirname "$0")/.."

peers=()
install=false
sizes="1000 10000 100000"
runs=3
while [ $# -gt 0 ]; do
  case "$1" in
    --install) install=true ;;
    --peer) peers+=("$2"); shift ;;
    --sizes) sizes="$2"; shift ;;
    --runs) runs="$2"; shift ;;
    *) echo "usage: $0 [--install] [--peer gnumeric|libreoffice]... [--sizes \"1000 10000\"] [--runs N]" >&2; exit 2 ;;
  esac
  shift
done

program_of() {
  case "$1" in
    gnumeric) echo ssconvert ;;
    libreoffice) echo soffice ;;
    *) echo "unknown peer: $1" >&2; exit 2 ;;
  esac
}
package_of() {
  case "$1" in
    gnumeric) echo gnumeric ;;
    libreoffice) echo libreoffice-calc ;;
  esac
}

if $install; then
  missing=()
  for peer in "${peers[@]}"; do
    command -v "$(program_of "$peer")" > /dev/null || missing+=("$(package_of "$peer")")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi

cmake --preset release > /dev/null
cmake --build --preset release --target largedocument_bench numohost > /dev/null
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
build/release/bench/largedocument_bench --write "$folder"

# The best wall time of the runs, in seconds.
best_of() {
  local best=""
  for _ in $(seq "$runs"); do
    local start end took
    start=$(date +%s.%N)
    "$@" > /dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
    end=$(date +%s.%N)
    took=$(awk "BEGIN { print $end - $start }")
    if [ -z "$best" ] || awk "BEGIN { exit !($took < $best) }"; then best=$took; fi
  done
  printf "%.3f" "$best"
}

run_peer() {
  local peer="$1" csv="$2" out="$folder/out"
  mkdir -p "$out"
  case "$peer" in
    gnumeric) ssconvert --export-type=Gnumeric_stf:stf_csv "$csv" "$out/$(basename "$csv")" ;;
    libreoffice) soffice --headless --convert-to csv --outdir "$out" "$csv" ;;
  esac
}

header="shape formulas numohost_s"
for peer in "${peers[@]}"; do header+=" ${peer}_s numohost/${peer}"; done
echo "$header"
for shape in grid chain sum; do
  for size in $sizes; do
    base="$folder/$shape-$size"
    line="$shape $size"
    ours=$(best_of build/release/bin/numohost "$base.session")
    line+=" $ours"
    for peer in "${peers[@]}"; do
      if ! command -v "$(program_of "$peer")" > /dev/null; then
        line+=" - -"
        continue
      fi
      theirs=$(best_of run_peer "$peer" "$base.csv")
      line+=" $theirs $(awk "BEGIN { printf \"%.2f\", $ours / $theirs }")"
    done
    echo "$line"
  done
done
