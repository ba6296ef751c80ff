#pragma once
// What the window benchmarks share: a full configuration of ten office profiles with 250
// filled buttons each, and the median of a series.
#include "core/ProfileStore.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace bench {

inline const QString kOfficeMacro = QStringLiteral(
    "Dear Mr. Miller,{KEY.ENTER}{KEY.ENTER}thank you for your letter.\r\n"
    "{/CLIP.TXT.SET Order no. }{/VAR.SET 1,41}{/VAR.SEND}{KEY.TAB}{KEY.ENTER}");

// Every slot "Office profile n", every button captioned, with a tool tip, both macros and
// colours; `picture` (when given) names button b's picture or "".
template <typename PictureOf = QString (*)(int)>
void fillOfficeStore(core::Store& store, PictureOf picture = [](int) { return QString(); })
{
    for (int p = 0; p < core::kProfileCount; ++p) {
        store.profiles[p].Name = QStringLiteral("Office profile %1").arg(p + 1);
        int b = 0;
        for (core::Button& button : store.profiles[p].Buttons) {
            button = {QStringLiteral("Btn %1").arg(b), QStringLiteral("Standard text %1 for the window").arg(b), kOfficeMacro,
                      QStringLiteral("Kind regards{KEY.ENTER}Anna Schmidt"), QString::number(b % 16),
                      QString::number(15 - b % 16), picture(b), 0, 0};
            ++b;
        }
    }
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace bench
