/*
 * The tour's content as data: tourPages builds the list of pages once, and tourLanguage picks the
 * language a start shows it in. Each page holds an English and a German wording for its title and
 * text, the file name of a picture, and a rectangle of that picture to show. The window that steps
 * through the pages reads them by index and decides how each picture fits.
 */
#include "walkthru/TourPages.h"

namespace walkthru {

const std::vector<TourPage>& tourPages()
{
    // A function-local static is built on the first call only, so every caller gets the same
    // vector and its page count never changes while the program runs. The window uses that count
    // both to bound its page index and to choose between Next and Finish. An empty QRect, as on
    // every page after the first, shows the whole picture.
    static const std::vector<TourPage> pages = {
        {{"Welcome to Tippomatic", "Willkommen bei Tippomatic"},
         {"Tippomatic types for you. Its panel of labelled buttons stays on top of your other windows: work in any "
          "window, then click a button, and its text, keys and commands are typed into the window you worked in.",
          "Tippomatic tippt für Sie. Seine Leiste mit beschrifteten Tasten bleibt über Ihren anderen Fenstern: Arbeiten "
          "Sie in irgendeinem Fenster, dann klicken Sie eine Taste, und ihr Text, ihre Tasten und Befehle werden in das "
          "Fenster getippt, in dem Sie gearbeitet haben."},
         "panel.png",
         QRect(10, 130, 812, 372)},
        {{"Clicks and the menu", "Klicks und das Menü"},
         {"A left click runs a button's left macro, a right click (or Shift with a left click) its right macro; holding "
          "a button repeats it. Ctrl with a click, or a click on an empty button, opens the button editor. The tray icon "
          "brings the panel back, and a right click on it opens the menu: profiles, preferences, events, clip history "
          "and more.",
          "Ein Linksklick führt das linke Makro einer Taste aus, ein Rechtsklick (oder Umschalt mit Linksklick) ihr "
          "rechtes; gedrückt halten wiederholt sie. Strg mit Klick, oder ein Klick auf eine leere Taste, öffnet den "
          "Tasten-Editor. Das Symbol im Infobereich holt die Leiste zurück, ein Rechtsklick darauf öffnet das Menü: "
          "Profile, Einstellungen, Ereignisse, Zwischenablage-Verlauf und mehr."},
         "panel-icon.png",
         QRect()},
        {{"The button editor", "Der Tasten-Editor"},
         {"Give a button its caption, colours and macro text: plain text, keys such as {ENTER}, and commands such as "
          "{/DAT.DATE3}. The command list describes every command; the recorder writes down what you type and click. "
          "OK saves, Cancel takes every change back.",
          "Geben Sie einer Taste Beschriftung, Farben und Makrotext: einfachen Text, Tasten wie {ENTER} und Befehle wie "
          "{/DAT.DATE3}. Die Befehlsliste beschreibt jeden Befehl; der Rekorder schreibt auf, was Sie tippen und klicken. "
          "OK speichert, Abbrechen nimmt alle Änderungen zurück."},
         "editor.png",
         QRect()},
        {{"Buttons that start by themselves", "Tasten, die von selbst starten"},
         {"Timer events run a button at set times, keyboard events on a key combination pressed in any window, window "
          "events when a window with a given title comes, changes or goes, other events on the clipboard, idle time and "
          "more. They are in the menu: Keyboard, Timer, Windows and Other Events.",
          "Zeit-Ereignisse starten eine Taste zu festen Zeiten, Tastatur-Ereignisse bei einer Tastenkombination in "
          "irgendeinem Fenster, Fenster-Ereignisse, wenn ein Fenster mit bestimmtem Titel kommt, sich ändert oder geht, "
          "andere Ereignisse bei Zwischenablage, Leerlauf und mehr. Sie stehen im Menü: Tastatur, Zeit, Fenster und "
          "Andere Ereignisse."},
         "events.png",
         QRect()},
        {{"Profiles and help", "Profile und Hilfe"},
         {"Ten profiles of 250 buttons each: switch them in the menu, or let the window in front choose. The Button "
          "Explorer lists the buttons of every profile, and the manual explains every command. Have fun!",
          "Zehn Profile mit je 250 Tasten: Wechseln Sie sie im Menü, oder lassen Sie das vordere Fenster wählen. Der "
          "Button Explorer listet die Tasten aller Profile, und das Handbuch erklärt jeden Befehl. Viel Spaß!"},
         "compact-panel.png",
         QRect()},
    };
    // Returned by reference: the static vector outlives every caller, so a caller may keep the
    // reference or a page taken from it.
    return pages;
}

addons::Language tourLanguage(const QStringList& arguments)
{
    // Only the first argument is looked at. It counts as a language number when its trimmed text
    // parses as an integer: " 2" does, "de" does not. An empty list leaves numeric false, so "de"
    // and no arguments both fall back to the desktop's language.
    bool numeric = false;
    if (!arguments.isEmpty())
        arguments.first().trimmed().toInt(&numeric);
    return numeric ? addons::languageFromNumber(arguments.first()) : addons::systemLanguage();
}

}  // namespace walkthru
