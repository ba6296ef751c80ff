#!/usr/bin/env bash
# The dry run's print jobs: the "printed" record of --json, and the PDF of --print-pdf as
# poppler reads it (pages, paper, fonts, where the words are).
set -uo pipefail
cli=${TIPPOMATIC_CLI:?run through ctest, which sets TIPPOMATIC_CLI}
for tool in pdfinfo pdffonts pdftotext python3; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# pages PDF: its number of pages. size PDF N: page N's size in points, "W x H".
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
size() { pdfinfo -f "$2" -l "$2" "$1" | awk -v n="$2" '$1 == "Page" && $2 == n && $3 == "size:" {print $4, $5, $6}'; }

# run NAME CLIPBOARD MACRO: a dry run into $dir/NAME.pdf and $dir/NAME.json.
run() {
  "$cli" run --json --clipboard "$2" --text "$3" --print-pdf "$dir/$1.pdf" >"$dir/$1.json" || fail "$1: the run failed"
}

# The record: one job, its font and lines.
run courier 'Hello printer' '{/PRNT.TXT.CLIP 1,35}'
python3 - "$dir/courier.json" <<'PY' || fail "courier: printed record"
import json, sys
printed = json.load(open(sys.argv[1]))["printed"]
want = [{"orientation": "portrait", "font": "Courier New", "size": 10, "bold": False, "italic": False,
         "pages": [["Hello printer"]]}]
assert printed == want, printed
PY

# The PDF: A4 upright, the substitute font, the text 35 mm from the left and 20 mm from the top.
[[ $(pages "$dir/courier.pdf") == 1 ]] || fail "courier: not one page"
[[ $(size "$dir/courier.pdf" 1) == "595 x 842" ]] || fail "courier: not A4 upright: $(size "$dir/courier.pdf" 1)"
[[ $(pdffonts "$dir/courier.pdf") == *LiberationMono* ]] || fail "courier: not Liberation Mono"
python3 - "$dir/courier.pdf" <<'PY' || fail "courier: word positions"
import re, subprocess, sys
html = subprocess.run(["pdftotext", "-bbox", sys.argv[1], "-"], capture_output=True, text=True, check=True).stdout
words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>', html)
assert [w[3] for w in words] == ["Hello", "printer"], words
x, top, bottom = float(words[0][0]), float(words[0][1]), float(words[0][2])
mm = 72 / 25.4
assert abs(x - 35 * 56.7 / 20) < 1, x              # the margin, in points
assert 20 * mm - 1 < top < 20 * mm + 12 * 0.5, top   # the line's top at the top margin
PY

# Fonts and orientation follow the fixes; each job is a page of its own.
run fixes 'one' '{/PRNT.TXT.CLIP}{/PRNT.TXT.CLIP -4}{/PRNT.FBOLD.FIX}{/PRNT.LNDSCAP.FIX}{/PRNT.TXT.CLIP}'
[[ $(pages "$dir/fixes.pdf") == 3 ]] || fail "fixes: not three pages"
fonts=$(pdffonts "$dir/fixes.pdf")
for font in 'LiberationSans ' 'LiberationSerif ' 'LiberationSans-Bold '; do
  [[ $fonts == *"$font"* ]] || fail "fixes: no $font in: $fonts"
done
[[ $(size "$dir/fixes.pdf" 2) == "595 x 842" && $(size "$dir/fixes.pdf" 3) == "842 x 595" ]] ||
  fail "fixes: the third page is not landscape"

# A long text: every line ends alike, and the pages follow one another.
text=$(python3 -c 'print("\r\n".join("line %d" % i for i in range(200)), end="")')
run long "$text" '{/PRNT.TXT.CLIP}'
recorded=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["printed"][0]["pages"]))' "$dir/long.json")
((recorded == 4)) || fail "long: $recorded pages recorded, not 4"
[[ $(pages "$dir/long.pdf") == "$recorded" ]] || fail "long: the PDF has not the $recorded pages of the record"
[[ $(pdftotext "$dir/long.pdf" - | grep -c 'line [0-9]') == 200 ]] || fail "long: not 200 lines in the PDF"

# A picture, fitted, 20 mm from the top of the paper.
"$cli" run --json --text '{/CLIP.IMG.LOAD '"$dir"'/p.png}{/PRNT.IMG.CLIP}' >"$dir/picture.json" 2>/dev/null &&
  fail "picture: a missing file did not fail"
python3 - "$dir/p.png" <<'PY'
import struct, sys, zlib
w, h = 1000, 500
raw = b"".join(b"\0" + b"\xff\0\0" * w for _ in range(h))
chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                              + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
PY
"$cli" run --json --text '{/CLIP.IMG.LOAD '"$dir"'/p.png}{/PRNT.IMG.CLIP}' >"$dir/picture.json" || fail "picture: the run failed"
python3 - "$dir/picture.json" <<'PY' || fail "picture: printed record"
import json, sys
picture = json.load(open(sys.argv[1]))["printed"][0]["picture"]
assert picture == {"x": 0, "y": 20.0, "width": 210.0, "height": 105.0}, picture
PY

if ((failures)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "print dry run: OK"
