#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree as a desktop and a user
# meet it: programs in bin/, add-ons in libexec/, data and manual in share/tippomatic,
# icons, a valid menu entry and metainfo, man pages, shell completion; then the installed
# programs answer, seed a fresh home from the installed data and find their add-ons.
set -uo pipefail
build=${1:?usage: install_tree_test.sh BUILD_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/install-tree.XXXXXX")
pids=()
cleanup() {
  local status=$?
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  if ((status == 0)); then rm -rf "$work"; else echo "files kept in $work" >&2; fi
}
trap cleanup EXIT
fail() { echo "install tree: FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install: $(tail -5 "$work/install.log")"

for f in bin/tippomatic bin/tippomatic-vista bin/tippomatic-cli libexec/tippomatic/app/sumbox; do
  [[ -x $prefix/$f && -f $prefix/$f ]] || fail "missing program $f"
done
for f in share/tippomatic/Profiles/Profiles.dat share/tippomatic/Profiles/Language.txt share/tippomatic/manual/index.txt \
  share/tippomatic/manual/index_de.txt share/icons/hicolor/scalable/apps/tippomatic.svg \
  share/bash-completion/completions/tippomatic-cli share/doc/tippomatic/copyright share/doc/tippomatic/changelog.gz; do
  [[ -s $prefix/$f ]] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/tippomatic.png
  [[ -s $png ]] || fail "missing the $size pixel icon"
  got=$(python3 -c 'import struct, sys
d = open(sys.argv[1], "rb").read(24)
print("%d %d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "no PNG")' "$png")
  [[ $got == "$size $size" ]] || fail "$png: $got"
done

desktop=$(ls "$prefix"/share/applications/*.desktop) || fail "no menu entry"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z $out ]] || fail "desktop-file-validate: $out"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "the menu entry starts '$exec_line', which is not installed in bin/"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml) || fail "no metainfo"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
[[ $(basename "$desktop") == $(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo") ]] ||
  fail "the metainfo launches another menu entry than $(basename "$desktop")"

for page in tippomatic tippomatic-vista tippomatic-cli; do
  man=$prefix/share/man/man1/$page.1.gz
  gzip -t "$man" 2>/dev/null || fail "missing or broken man page $page(1)"
  zcat "$man" | grep -q "^\.TH \"*$page\"* \"*1" || fail "$page(1) is not a troff man page"
done

# The completion offers the commands and each command's options (bash-completion's own
# helpers stood in for by the least that the script needs).
completion() {
  bash -c '
    _init_completion() { cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}; words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; }
    _filedir() { COMPREPLY=(FILES); }
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _tippomatic_cli
    echo "${COMPREPLY[*]}"' _ "$prefix/share/bash-completion/completions/tippomatic-cli" "$@"
}
[[ $(completion tippomatic-cli ti) == timers ]] || fail "completion of 'ti': $(completion tippomatic-cli ti)"
[[ $(completion tippomatic-cli send --w) == "--window --wait" ]] || fail "completion of 'send --w': $(completion tippomatic-cli send --w)"
[[ $(completion tippomatic-cli export --profile "") == "1 2 3 4 5 6 7 8 9 10" ]] || fail "completion of --profile"
[[ $(completion tippomatic-cli dde "") == "send names" ]] || fail "completion of dde"
[[ $(completion tippomatic-cli check --home "") == FILES ]] || fail "completion of --home"

# The installed programs, on a fresh home, with the data of the installed tree: a mark
# put there shows the home was seeded from it and from nowhere else.
echo mark >"$prefix/share/tippomatic/Profiles/installed-mark.txt"
user=$work/user
mkdir -p "$user" "$work/runtime"
chmod 700 "$work/runtime"
fresh=(env -u TIPPOMATIC_HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$user" XDG_RUNTIME_DIR="$work/runtime")
home=$user/.local/share/tippomatic
for program in tippomatic tippomatic-vista tippomatic-cli; do
  [[ $("${fresh[@]}" "$prefix/bin/$program" --version) == "$program "[0-9]* ]] || fail "$program --version"
done
"${fresh[@]}" "$prefix/bin/tippomatic-cli" check >"$work/check.out" 2>&1 || fail "tippomatic-cli check on a fresh home: $(cat "$work/check.out")"
[[ -f $home/Profiles/installed-mark.txt ]] || fail "the fresh home was not seeded from the installed data"
[[ -f $home/manual/index.txt ]] || fail "the fresh home has no manual"

# The panel (offscreen) copies its add-ons from libexec into the home.
"${fresh[@]}" QT_QPA_PLATFORM=offscreen "$prefix/bin/tippomatic" >"$work/gui.out" 2>&1 &
pids+=($!)
for _ in $(seq 1 200); do
  grep -q 'Profile 10' "$work/gui.out" && break
  sleep 0.1
done
grep -q "Home: $home" "$work/gui.out" || fail "the installed panel did not start on the fresh home: $(cat "$work/gui.out")"
[[ -x $home/app/sumbox ]] || fail "the installed panel did not find its add-ons in libexec"
echo "install tree: OK"
