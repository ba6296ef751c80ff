// The program's own English and German captions, for the controls and menu entries the
// language table gives no number to. Keys are matched without '&' marks and trailing
// " :", ":" or "..." (core/OwnTexts.cpp), so each caption is listed once.
#include "core/OwnTexts.h"

namespace core {

namespace {

// The English side is the hash key in germanTexts. A repeated English key would replace the
// earlier entry there, while German texts may repeat: "Button" and "Key" both give "Taste". Keys
// are matched exactly and by case. They are stored bare, because ownText strips marks and suffixes
// before it looks them up. For example, "&Help..." fails as written, is cut to "&Help", loses its
// mark, matches "Help", and comes back as "Hilfe...". Both columns are UTF-8 literals and are read
// with fromUtf8.
constexpr OwnTextPair kPairs[] = {
    // Shared by many windows.
    {"OK", "OK"},
    {"Cancel", "Abbrechen"},
    {"Help", "Hilfe"},
    {"Clear", "Leeren"},
    {"Button", "Taste"},
    {"Profile", "Profil"},
    {"Profiles", "Profile"},
    {"Name", "Name"},
    {"Key", "Taste"},
    {"Back", "Zurück"},
    {"Close", "Schließen"},
    {"Apply", "Übernehmen"},
    {"Delete", "Löschen"},
    {"Copy", "Kopieren"},
    {"Paste", "Einfügen"},
    {"Cut", "Ausschneiden"},
    {"Undo", "Rückgängig"},
    {"Text", "Text"},
    {"Info", "Info"},
    {"Path", "Pfad"},
    {"Setting", "Einstellung"},
    {"Backup", "Sicherung"},
    {"Language", "Sprache"},

    // The panel's menus.
    {"Font", "Schriftart"},
    {"Colors Change", "Farben ändern"},
    {"Colors Refresh", "Farben auffrischen"},
    {"Status", "Status"},
    {"Edit", "Bearbeiten"},
    {"Events", "Ereignisse"},
    {"Add-on", "Zusatzprogramme"},
    {"Preferences", "Einstellungen"},
    {"Swap Profile", "Profilsatz wechseln"},
    {"About", "Über"},
    {"Readme", "Liesmich"},
    {"Button Explorer", "Tasten-Explorer"},
    {"FKeys", "Funktionstasten"},
    {"Profile Center", "Profilzentrale"},
    {"Form Activator", "Formular-Aktivierer"},
    {"Hide at Mouse Position", "An der Mausposition ausblenden"},
    {"Keyboard", "Tastatur"},
    {"Timer", "Zeitplan"},
    {"Windows", "Fenster"},
    {"Other", "Sonstige"},
    {"Clip History", "Zwischenablage-Verlauf"},
    {"Image Memory", "Bildspeicher"},
    {"Edit Keys", "Tasten bearbeiten"},
    {"Keys Edit", "Tasten bearbeiten"},
    {"Edit Profile", "Profil bearbeiten"},
    {"Crypt Password protected", "Verschlüsselte Makros gesperrt"},
    {"Freeze on Screen", "Auf dem Bildschirm festhalten"},
    {"Freeze in Systray", "Im Infobereich festhalten"},
    {"Border off", "Ohne Rahmen"},
    {"Hide after a Button-Click", "Nach Tastenklick ausblenden"},
    {"Menu On", "Menüleiste"},
    {"Minimize", "Minimieren"},
    {"Open", "Wiederherstellen"},
    {"Hide", "Ausblenden"},
    {"Quit", "Beenden"},
    {"Paste text", "Als Text einfügen"},
    {"Paste url", "Als Webadresse einfügen"},
    {"Paste doc/rich", "Als Dokument (Rich Text) einfügen"},
    {"Paste file", "Als Datei einfügen"},

    // Preferences.
    {"Prefs", "Einstellungen"},
    {"1st Action after Start", "Erste Aktion nach dem Start"},
    {"Window State", "Fensterzustand"},
    {"Activated Profile", "Aktiviertes Profil"},
    {"Switch Borderless Window", "Rahmenloses Fenster einschalten"},
    {"Auto-Load Profile(s)", "Profil(e) automatisch laden"},
    {"For Server-use: Single Profiles can be load when TP starts",
     "Für Server: einzelne Profile werden beim Start von TP geladen"},
    {"Auto-Click on Button", "Automatischer Klick auf Taste"},
    {"F-Key enabled", "F-Tasten eingeschaltet"},
    {"Focus-Return after TP on Screen", "Fokus zurückgeben, wenn TP erscheint"},
    {"TB Button", "Taskleisten-Schaltfläche"},
    {"Button Flash under Mousepointer", "Taste unter dem Mauszeiger hervorheben"},
    {"View yellow Tool Tip Text", "Gelbe Tooltips zeigen"},
    {"View Tool Tip instead Win Title", "Tooltip statt Fenstertitel zeigen"},
    {"Close Button : Hide instead Quit", "Schließfeld: ausblenden statt beenden"},
    {"Quit TP: Do not ask before quitting", "TP beenden: ohne Rückfrage"},
    {"Clip History Scanning", "Zwischenablage-Verlauf aufzeichnen"},
    {"DDE Connection", "DDE-Verbindung"},
    {"Auto Switch at specified Win Titles", "Automatisch wechseln bei genannten Fenstertiteln"},
    {"Auto Hide at non specified Titles", "Automatisch ausblenden bei anderen Titeln"},
};

}  // namespace

// The span refers to the static array, so it stays valid for the whole run. germanTexts reads it
// once to build its hash.
std::span<const OwnTextPair> ownTextPairs() { return kPairs; }

}  // namespace core
