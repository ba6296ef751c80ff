#!/usr/bin/env python3
"""Writes the seed corpora in fuzz/corpus/ from the shipped data files (data/Profiles)
and the inputs the unit tests use. Run once; the seeds are checked in. The profile
seeds are files written by `tippomatic-cli export` (give them as arguments)."""
import os
import sys

root = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(root, "..", "data", "Profiles")
out = os.path.join(root, "corpus")


def seed(harness, name, content):
    folder = os.path.join(out, harness)
    os.makedirs(folder, exist_ok=True)
    if isinstance(content, str):
        content = content.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(content)


def crlf(lines):
    return "".join(l + "\r\n" for l in lines)


def read(name):
    with open(os.path.join(data, name), "rb") as f:
        return f.read()


# Configuration file: the shipped one cut to a few KB under headers of several versions
# (selector byte 0: whole file), and patches into a complete file (selector 1).
config = read("Profiles.dat").split(b"\r\n")
head = b"\r\n".join(config[1:400]) + b"\r\n"
for version in ["8.7.3", "7.4.1", "5.9", "3.5", "3.4", "1.0"]:
    seed("config", "v" + version.replace(".", "_"), b"\x00" + b"Tippomatic Confdat V" + version.encode() + b"\r\n" + head)
seed("config", "patch_late", b"\x01\x00\x90Tippomatic Confdat V8.7.3\r\n1\r\n-1\r\nOffice\r\n99999\r\n")
seed("config", "patch_old", b"\x03\x10\x00Tippomatic Confdat V2.0\r\n\r\n\r\nx\r\n")

language = read("Language.txt")
seed("language", "shipped_head", language[:3000])
seed("language", "tabs", crlf(["1\tEnglish\tDeutsch\tFrancais", "2\tOK\tOK", "437\tPassword\tPasswort", "x\tbad"]))

userapp = read("UserApp.dat")
seed("userapp", "shipped", userapp[:3000])
seed("userapp", "entries", crlf(["h1", "h2", "h3", "h4", "Editor*xterm*-e vi", "Web*https://example.org", ";c",
                                 "[Date names]", "Montag", "Dienstag"]))

seed("colors", "four", "colours\r\n1\r\n2\r\n3\r\n4\r\n")
seed("colors", "bad", "x\r\n255\r\nred\r\n7\r\n")
seed("colors", "full", crlf(["Colors"] + [str(16777215 - i * 99991) for i in range(14)]))

seed("enduser", "on", "EndUserMode=ON\r\n")
seed("enduser", "comment", "# endusermode=1 for the kiosk")
seed("enduser", "second", "settings\r\nendusermode=on\r\n")

for number, name in enumerate(sys.argv[1:]):
    with open(name, "rb") as f:
        content = f.read()
    base = os.path.splitext(os.path.basename(name))[0]
    if number == 0:  # one whole file (about 10 KB); the others cut short
        seed("profile", base, b"\x00" + content)
    seed("profile", base + "_cut", b"\x04" + content[:2500])
seed("profile", "old_form", b"\x01" + crlf(["Old profile", "5", "3", "0", "0", "0"] + ["Caption", "tip", "{/KEY.ENTER}", "", "1", "0"] * 20).encode())

memory = ["Office", "Copy", "", "Hello"] + ["1", "0", "1", "0", "0", "1", "15", "3", "9", "30", "0", "1", "1", "1", "1", "1", "0", "0", "0", "0", "0"]
rule = ["Office", "Paste", "Last WDay", ""] + ["1", "1", "0", "0", "0", "5", "1", "1", "8", "0", "0", "1", "1", "1", "1", "1", "1", "1", "0", "3", "2025"]
seed("timer", "two", crlf(["TP v8.7.3", "1", "0"] + memory + rule))
seed("timer", "old", crlf(["TP v8", "1", "1", "Office", "Copy", "x"] + ["1"] * 21))

names = {13: "ENTER", 112: "F1", 113: "F2", 65: "A"}
keys = []
for level in range(9):
    for key in range(227):
        text = ""
        if level == 0:
            text = names.get(key, "")
        elif (key, level) in [(112, 1), (13, 3), (65, 8)]:
            text = "Getting started|Hello"
        elif (key, level) == (113, 2):
            text = "OFF"
        keys.append(text)
seed("userkeys", "table", crlf(keys))
seed("userkeys", "short_lf", "ENTER\nF1\n\nOffice|Copy\n")

seed("strmem", "lines", b"\x00" + crlf(["first", "zweite Zeile \xe4", "", "{/KEY.ENTER}"] + ["m%d" % i for i in range(5, 12)]).encode())
seed("strmem", "cp1252", b"\x00caf\xe9\r\n\x80uro\rlone cr\nlf\r\n")
seed("strmem", "cliptxt", b"\x01line 1\r\nline 2\r\n\r\n")

seed("sendkeys", "plain", b"\x00Hello, world~")
seed("sendkeys", "mods", b"\x01+(ab)^c%{F4}{ENTER 3}{65}{{}{}}")
seed("sendkeys", "accents", b"\x07\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xe2\x82\xac{TAB}~")

seed("keynames", "names", "{KEY.ENTER}{HOLD.SHIFT}a{/KEY.F5 2}+^%~()")
seed("keynames", "cmd", "{/CLIP.TXT.SET a{+}b{)}}rest")

seed("macro", "typing", b"\x00Hello {/KEY.ENTER}{/KEY.TAB 2}World")
seed("macro", "vars", b"\x01{/VAR.SET 1,5}{/VAR.ADD 2}{/VAR.TYPE}{/STR.SET 3,abc}{/STR.CALL 3}")
seed("macro", "loop", b"\x00{/LOOP.START 3}x{/LOOP.END}{/BTCH.DELAY 1}")
seed("macro", "clip", b"\x00{/CLIP.TXT.SET a,b,c}{/CLIP.TXT.UPCASE}{/CLIP.TXT.SEND}{/CLIP.TXT.COUNT}")
seed("macro", "dates", b"\x01{/DAT.FORMAT dddd, d. mmmm yyyy hh:nn AM/PM}{/DAT.ADD.D 1}{/DAT.VIEW}")
seed("macro", "self", b"\x00{/ME.PROF.TMP.COL 4}{/VAR.<.PROF 0}{/ME.BUTTON ,Hello,0}{/ME.PROF.INC}")
seed("macro", "rich", b"\x00{/RICH.BEGIN}{\\rtf1 \\b bold\\b0\\par x}{/RICH.END}{/BTCH.MSG hi}")

seed("scrambler", "frame", "0673656372657448656C6C6F")
seed("scrambler", "odd", "0A1B2C")
seed("scrambler", "lower", "06736563726574")

seed("rtf", "simple", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0 Hello\\par\\tab W\\'e4lt \\u8364? end}")
seed("rtf", "dest", "{\\rtf1{\\*\\generator x;}{\\stylesheet{s}}a\\line b}")

seed("datefmt", "long", b"\x00dddd, d. mmmm yyyy hh:nn:ss AM/PM")
seed("datefmt", "named", b"\x16long date")
seed("datefmt", "misc", b"\x2bww q y \\d \"text\" h:mm a/p ttttt ddddd")

seed("sumbox", "mixed", "-2^2+(3,5*4)%3/2")
seed("sumbox", "deep", "((((1+2)*3)-4)/5)^0.5")
seed("sumbox", "bad", "1/0")

seed("addontexts", "history", b"\x00header\r\n< ### >\r\nKind regards,\nAnna\r\n< ### >\r\nline 1\r\nline 2\r\n< ### >\r\n")
seed("addontexts", "edit", b"\x83, |;|one, two, three")
seed("addontexts", "shape", b"\x0272,> \nthe quick brown fox\njumps over\n\nthe lazy dog\r\n")
seed("addontexts", "handover", b"\x03TP2MP 0 12")
seed("addontexts", "windows", b"\x04Memo Pad RA - DuvoVod\x00box\x00\x00E2E")
