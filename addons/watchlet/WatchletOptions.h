#pragma once
// What the clipboard monitor is started with. The program passes the three characters
// after "ME.CLIP.MON." ({/ME.CLIP.MON.101}), "CLK2" ({/ME.CLIP.MON 2}) or nothing:
//   three digits   1st: always on top, 2nd: compact (only the newest text), 3rd: start
//                  minimised; "1" switches the option on, anything else leaves it off
//   DEC, HEX       each text's character codes are shown too, decimal or hexadecimal
//   CLK2           a clock above the list
// Other parameters are ignored (the plain window).
#include <QStringList>

namespace watchlet {

enum class Codes { None, Decimal, Hexadecimal };

struct Options {
    bool onTop = false;
    bool compact = false;
    bool minimised = false;
    bool clock = false;
    Codes codes = Codes::None;
};

Options parseOptions(const QStringList& arguments);

}  // namespace watchlet
