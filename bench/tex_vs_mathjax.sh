#!/usr/bin/env bash
# Our TeX layout beside MathJax's at the same pixels per em: for every line both lay out, the ratio
# ours/MathJax of the ink's height and width (median, 10th and 90th percentile), in each look that
# formulatool tex offers, and how many lines of each "# -- group" of the files lay out.
#   bench/tex_vs_mathjax.sh [--build DIR] [--all] [TEXFILE...]
# --all lists every compared line's ratios, lowest height first, in place of the five furthest.
# DIR defaults to build/release; the files to tests/fixtures/tex_examples.txt, tex_papers.txt and
# ../shared/tex/examples.txt when it is there (a line in several files is compared once).
# Needs node, rsvg-convert and ImageMagick; MATHJAX_FULL names the mathjax-full folder, else the one
# the tex-reference tool installs under ~/.cache/tex-reference.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$root/build/release
if [ "${1:-}" = "--build" ]; then build=$2; shift 2; fi
all=false
if [ "${1:-}" = "--all" ]; then all=true; shift; fi
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  files=("$root/tests/fixtures/tex_examples.txt" "$root/tests/fixtures/tex_papers.txt")
  [ -f "$root/../shared/tex/examples.txt" ] && files+=("$root/../shared/tex/examples.txt")
fi
tool=$build/bin/formulatool
mathjax=${MATHJAX_FULL:-${XDG_CACHE_HOME:-$HOME/.cache}/tex-reference/node_modules/mathjax-full}
[ -x "$tool" ] || { echo "no $tool: build first" >&2; exit 1; }
[ -f "$mathjax/js/mathjax.js" ] || { echo "no mathjax-full at $mathjax: set MATHJAX_FULL" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

points=12 scale=4
pixelsPerEm=$((points * 96 / 72 * scale))  # a point is 96/72 pixels of the sheet
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Each file's formula lines as NAME<tab>GROUP<tab>TEX, NAME as the batch names its pictures.
for file in "${files[@]}"; do
  stem=$(basename "${file%.*}")
  awk -v stem="$stem" -v file="$(basename "$file")" '
    /^# -- / { group = substr($0, 6); next }
    /^#/ || /^$/ { next }
    { printf "%s-%d\t%s: %s\t%s\n", stem, NR, file, group, $0 }' "$file"
done > "$tmp/lines"
# The first line of each text, for the comparison.
awk -F '\t' '!seen[$3]++ { printf "%s\t%s\n", $1, $3 }' "$tmp/lines" > "$tmp/distinct"

looks=(times)
"$tool" --help 2>&1 | grep -q -- '--fonts' && looks+=(cm)

# Ink bounding boxes as NAME WIDTH HEIGHT, dark pixels after smoothing counted as ink; a picture
# without ink (a phantom alone) is left out.
ink() {
  find "$1" -name '*.png' -print0 | xargs -0 -r -n 64 sh -c \
    'convert "$@" -background white -alpha remove -alpha off -colorspace gray -threshold 50% -format "%t %@\n" info: 2> /dev/null' sh |
    sed -E 's/^([^ ]+) ([0-9]+)x([0-9]+).*/\1 \2 \3/' | awk '$2 > 0 && $3 > 0'
}

mkdir "$tmp/mathjax"
cut -f1,2 "$tmp/distinct" | node "$here/mathjax_tex_lines.js" "$mathjax" "$pixelsPerEm" "$tmp/mathjax" 2> "$tmp/mathjax-refused" || true
find "$tmp/mathjax" -name '*.svg' -print0 | xargs -0 -r -P 8 -I{} sh -c 'rsvg-convert -b white "$1" -o "${1%.svg}.png"' sh {}
ink "$tmp/mathjax" | sort > "$tmp/mathjax-ink"

# The percentile by linear interpolation between the sorted values.
stats() {
  sort -g | awk -v low="$2" -v high="$3" -v name="$1" '
    { v[NR] = $1 }
    function at(p,   i, f) { i = 1 + p * (NR - 1); f = int(i); return v[f] + (i - f) * (v[f + 1 < NR ? f + 1 : NR] - v[f]) }
    END { printf "  %s: median %.3f, 10th %.3f, 90th %.3f   goal: median %s, 10th-90th within %s\n", name, at(0.5), at(0.1), at(0.9), low, high }'
}

for look in "${looks[@]}"; do
  out=$tmp/ours-$look
  fonts=()
  [ "$look" = cm ] && fonts=(--fonts cm)
  "$tool" tex --size "$points" --scale "$scale" "${fonts[@]}" --format png --jobs 8 --out-dir "$out" "${files[@]}" 2> /dev/null || true
  ink "$out" | sort > "$tmp/ours-$look-ink"
  join <(sort "$tmp/ours-$look-ink") "$tmp/mathjax-ink" | join - <(cut -f1 "$tmp/distinct" | sort) > "$tmp/both"
  drawn=$(join "$tmp/ours-$look-ink" <(cut -f1 "$tmp/distinct" | sort) | wc -l)
  echo "$look look, $pixelsPerEm pixels per em: $(wc -l < "$tmp/both") lines compared; of $(wc -l < "$tmp/distinct") distinct lines we draw $drawn, MathJax $(wc -l < "$tmp/mathjax-ink")"
  awk '{ print $3 / $5 }' "$tmp/both" | stats "ink height ours/MathJax" "0.97-1.03" "0.94-1.07"
  width=("0.96-1.04" "0.92-1.08")
  [ "$look" = times ] && width=("(cm look) 0.96-1.04" "0.92-1.08")
  awk '{ print $2 / $4 }' "$tmp/both" | stats "ink width  ours/MathJax" "${width[@]}"
  if $all; then
    echo "  every line (height, width, line):"
    listed() { awk '{ print $3 / $5, $3 / $5, $2 / $4, $1 }' "$tmp/both" | sort -g; }
  else
    echo "  furthest from MathJax (height, width, line):"
    listed() {
      awk '{ h = $3 / $5; w = $2 / $4; d = (h > 1 ? h : 1 / h) * (w > 1 ? w : 1 / w); print d, h, w, $1 }' "$tmp/both" |
        sort -gr | head -5
    }
  fi
  listed | while read -r _ h w name; do
      printf "    %.2f %.2f  %s\n" "$h" "$w" "$(awk -F '\t' -v n="$name" '$1 == n { print $2 }' "$tmp/distinct")"
    done
done

echo "lines that lay out, by group:"
while IFS=$'\t' read -r name group _; do
  [ -f "$tmp/ours-times/$name.png" ] && echo "$group	1" || echo "$group	0"
done < "$tmp/lines" | awk -F '\t' '
  !($1 in total) { order[++n] = $1 } { total[$1]++; done[$1] += $2 }
  END { for (i = 1; i <= n; i++) printf "  %-60s %3d of %3d\n", order[i], done[order[i]], total[order[i]] }'
