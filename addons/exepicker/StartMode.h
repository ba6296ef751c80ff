#pragma once
// What a start of the application browser asks for: "/P" the user applications as a
// pop-up menu at the pointer, "/B" as a row of buttons, anything else the editing window.
#include <QStringList>

namespace exepicker {

enum class Mode { Edit, PopUp, Buttons };
Mode modeOf(const QStringList& arguments);
// The parameter that asks for `mode` (what a later start hands over).
QString parameterOf(Mode mode);

}  // namespace exepicker
