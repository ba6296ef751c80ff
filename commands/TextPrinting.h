#pragma once
// Printing on the engine's printer: the text printing that PRNT.TXT.CLIP and the compact
// panel's printer mode share, a picture, a form feed, and the back end that the program
// making the engine hands over.
#include "commands/PrintLayout.h"
#include "core/FileError.h"
#include "engine/Printing.h"

#include <QImage>
#include <QString>
#include <memory>

namespace engine {
class MacroEngine;
}

namespace commands {

struct TextPrintRequest {
    QString text;
    MarginsMm margins;  // -1: 20 mm, -2: none
    QString header;     // empty: none
    // "-1" Courier New, "-3" Arial, "-4" Times New Roman, "-2" or empty: keep; anything
    // else names the font.
    QString fontSelector = QStringLiteral("-3");
    double size = -1;  // points; -1: 10, -2: keep
    int bold = 0;      // 0 or -1 off, 1 on, other values keep
    int italic = 0;
};

engine::Printer& printerOf(engine::MacroEngine& engine);
void setPrintBackEnd(engine::MacroEngine& engine, std::shared_ptr<engine::PrintBackEnd> backEnd);

// Each returns false with the reason when nothing could be printed. A text without any
// line prints nothing and succeeds.
bool printText(engine::MacroEngine& engine, const TextPrintRequest& request, core::FileError* error);
bool printPicture(engine::MacroEngine& engine, const QImage& picture, bool fitted, core::FileError* error);
// One blank on a sheet of its own, so the printer ejects it.
bool printFormFeed(engine::MacroEngine& engine, core::FileError* error);

// The print commands (PRNT).
void registerPrintCommands(engine::MacroEngine& engine);

// The failure of a printer that is not there or refuses (number 482).
core::FileError printerError(const QString& reason);

}  // namespace commands
