#!/usr/bin/env bash
# Fields of real database tables typed into a real xterm by clicks on panel buttons:
# a SQLite file (the third person's second field) and a CSV file read as a text table.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_tools sqlite3

e2e_start_display
data=$WORK/data
mkdir -p "$data"
sqlite3 "$data/people.db" "CREATE TABLE people (name TEXT, city TEXT);
  INSERT INTO people VALUES ('Ann Smith', 'Boston'), ('Bob Jones', 'Denver'), ('Cleo Park', 'Austin (TX) +1');" ||
  e2e_fail "could not write the SQLite file"
printf 'article;price\r\n"Pen; blue";1,25\r\nInk;3,50\r\n' > "$data/prices.csv"

term=$(e2e_start_xterm term)
home=$WORK/home
e2e_make_home "$home" \
  Db "{/DB.OPEN $data/people.db,people}{/DB.REC.SET 3}{/DB.FIELD.SET 2}{/DB.FIELD.SEND}" "" \
  Csv "{/DB.OPEN $data/prices.csv}{/DB.REC.SET 1}{/DB.FIELD.SEND}={/DB.FIELD.INC}{/DB.FIELD.SEND}" "" \
  Pick "{/DB.OPEN $data/people.db,people}{/DB.REC.SELECT}{/DB.FIELD.SEND}" ""
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
sleep 1

e2e_click_button "$panel" "$term" 0
e2e_wait_text "$WORK/term.txt" "Austin (TX) +1" || e2e_fail "the SQLite field did not arrive"
e2e_click_button "$panel" "$term" 1
e2e_wait_text "$WORK/term.txt" "Austin (TX) +1Pen; blue=1,25" || e2e_fail "the CSV fields did not arrive"

# The record browser: the second record's first field, picked with the keys.
e2e_click_button "$panel" "$term" 2
browser=$(e2e_wait_window ".*people[.]db  people  SQLite  [*].*" 10) || e2e_fail "the record browser did not open"
sleep 0.5
xdotool windowactivate --sync "$browser" key Down Right Return
e2e_wait_text "$WORK/term.txt" "Austin (TX) +1Pen; blue=1,25Bob Jones" || e2e_fail "the record chosen in the browser was not typed"
echo "e2e database: OK"
