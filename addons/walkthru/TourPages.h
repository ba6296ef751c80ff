#pragma once
// The pages of the guided tour: what each says in both languages and which picture of
// the program it shows (a part of one of the README's screenshots).
#include "common/AddOnEnvironment.h"

#include <QRect>
#include <vector>

namespace walkthru {

struct TourPage {
    addons::Text title;
    addons::Text text;
    const char* picture;  // file name of the screenshot (docs/), built into the program
    QRect part;           // the part of it shown; empty: all of it
};

const std::vector<TourPage>& tourPages();

// The language of a start: a language number when one is given, else the desktop's.
addons::Language tourLanguage(const QStringList& arguments);

}  // namespace walkthru
