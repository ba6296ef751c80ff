# shellcheck shell=bash
# Shared steps of the write-fault scripts; source it. Needs TIPPOMATIC_CLI and
# TIPPOMATIC_DATA (ctest sets both).
set -uo pipefail

faults_log() { printf 'faults: %s\n' "$*" >&2; }
faults_fail() {
  printf 'faults: FAIL: %s\n' "$*" >&2
  exit 1
}

[[ -x ${TIPPOMATIC_CLI:-} ]] || faults_fail "TIPPOMATIC_CLI is not an executable (run through ctest)"
[[ -d ${TIPPOMATIC_DATA:-} ]] || faults_fail "TIPPOMATIC_DATA is not a folder (run through ctest)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/faults.XXXXXX") || faults_fail mktemp
# Kept when the script fails, for a look at what went wrong.
faults_cleanup() {
  local status=${1:-$?}
  if ((status == 0)) && [[ ${FAULTS_KEEP:-0} != 1 ]]; then rm -rf "$WORK"; else faults_log "files kept in $WORK"; fi
  exit "$status"
}
trap faults_cleanup EXIT

# faults_make_home DIR MARK: the shipped language and application files and a full
# configuration: ten profiles of 250 buttons, every caption, tool tip and macro filled
# (MARK makes two homes differ everywhere).
faults_make_home() {
  local dir=$1 mark=$2 p b
  mkdir -p "$dir/Profiles"
  cp "$TIPPOMATIC_DATA/Profiles/Language.txt" "$TIPPOMATIC_DATA/Profiles/UserApp.dat" "$dir/Profiles/"
  local macro
  macro=$(printf "$mark typed text with some length to it %.0s" 1 2 3)
  {
    printf '%s\r\n' "Tippomatic Confdat V3.3" "Sans Serif" " 9" "0" "0"
    for p in $(seq 10); do printf '%s\r\n' "$mark profile $p" "25" "10" "0" "0" "0"; done
    for b in $(seq 2500); do
      printf '%s\r\n' "$mark $b" "tip $b" "$macro left $b" "$macro right $b" "$((b % 16 + 1))" "15"
    done
    for b in $(seq 1 16); do printf '\r\n'; done
    printf '%s\r\n' " 0 " " 0 " " 0 "
  } >"$dir/Profiles/Profiles.dat"
  # Written once by the program: every block of the current form present.
  "$TIPPOMATIC_CLI" resave --home "$dir" >/dev/null || faults_fail "resave of the new home $dir"
}

# faults_cli ARGS...: tippomatic-cli, its output in $WORK/cli.out and $WORK/cli.err.
faults_cli() { "$TIPPOMATIC_CLI" "$@" >"$WORK/cli.out" 2>"$WORK/cli.err"; }

faults_sum() { sha256sum "$1" | cut -d' ' -f1; }
