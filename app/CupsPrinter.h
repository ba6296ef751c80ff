#pragma once
// The printer of the panel: the default CUPS destination. Jobs are drawn through QPrinter
// into a PDF and spooled with libcups. Every CUPS call runs on a thread of its own and is
// given up after a few seconds, so a print service that does not answer never freezes the
// panel; the program's events run while it waits.
#include "engine/Printing.h"

#include <QString>
#include <functional>

namespace app {

class CupsPrinter : public engine::PrintBackEnd {
public:
    explicit CupsPrinter(std::function<void()> pumpEvents);

    std::optional<engine::PageGeometry> pageGeometry(bool landscape, core::FileError* error) override;
    bool print(const engine::PrintJob& job, core::FileError* error) override;

private:
    std::function<void()> pumpEvents_;
    QString destination_;  // the default destination found by pageGeometry
};

}  // namespace app
