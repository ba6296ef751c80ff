#!/usr/bin/env bash
# Writes on a full disk (a small tmpfs filled up), in a read-only Profiles folder (the
# tmpfs mounted read-only) and onto a directory: a clear message, exit status 1, the old
# file byte for byte and no temporary file left. Mounting needs root: without it the
# script is skipped (77); the unit tests cover the same with an injected failure.
source "$(dirname "$0")/faults_lib.sh"

mnt=$WORK/mnt
mkdir -p "$mnt"
if ! mount -t tmpfs -o size=4m tmpfs "$mnt" 2>/dev/null; then
  faults_log "cannot mount a tmpfs here (not root?): skipped"
  exit 77
fi
unmount() { umount "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null; }
trap 'status=$?; unmount; faults_cleanup "$status"' EXIT

home=$mnt/home
faults_make_home "$home" base
faults_make_home "$WORK/src" other
faults_cli export --home "$WORK/src" --profile 1 "$WORK/other.tpp" || faults_fail "export: $(cat "$WORK/cli.err")"
config=$home/Profiles/Profiles.dat
old=$(faults_sum "$config")

# expect_refused WHAT FILE OLD_SUM ARGS...: the command fails with a message naming the
# cause; FILE keeps OLD_SUM; nothing new is left in its folder.
expect_refused() {
  local what=$1 file=$2 sum=$3 before
  shift 3
  before=$(ls -A "$(dirname "$file")")
  if faults_cli "$@"; then faults_fail "$what: reported success"; fi
  [[ -s $WORK/cli.err ]] || faults_fail "$what: no message"
  faults_log "$what: $(tr '\r\n' '  ' <"$WORK/cli.err")"
  [[ $(faults_sum "$file") == "$sum" ]] || faults_fail "$what: the old file changed"
  [[ $(ls -A "$(dirname "$file")") == "$before" ]] || faults_fail "$what: a temporary file was left behind"
}

# A full disk: what is left cannot hold the new configuration.
dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null
expect_refused "full disk, import" "$config" "$old" import --home "$home" --profile 1 "$WORK/other.tpp"
grep -q "Disk full" "$WORK/cli.err" || faults_fail "full disk: the message does not name the cause: $(cat "$WORK/cli.err")"
expect_refused "full disk, resave" "$config" "$old" resave --home "$home"
rm -f "$mnt/filler"
faults_cli check --home "$home" || faults_fail "after the full disk the configuration does not read"

# The same folder read-only.
mount -o remount,ro "$mnt" || faults_fail "remount read-only"
expect_refused "read-only folder, import" "$config" "$old" import --home "$home" --profile 1 "$WORK/other.tpp"
expect_refused "read-only folder, export" "$config" "$old" export --home "$home" --profile 2 "$home/Profiles/new.tpp"
mount -o remount,rw "$mnt" || faults_fail "remount read-write"

# A directory where the profile file should go.
mkdir -p "$home/Profiles/taken.tpp/inside"
expect_refused "directory in the way, export" "$config" "$old" export --home "$home" --profile 1 "$home/Profiles/taken.tpp"
[[ -d $home/Profiles/taken.tpp/inside ]] || faults_fail "the directory in the way was touched"

# Room again: the same import now goes through.
faults_cli import --home "$home" --profile 1 "$WORK/other.tpp" || faults_fail "import with room: $(cat "$WORK/cli.err")"
