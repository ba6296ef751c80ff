#pragma once
// The printer of dry runs and tests: an A4 sheet that can be printed on to its edges; it
// keeps every job and, when given a file, also writes the jobs into it as one PDF, laid
// out as a printer would get them.
#include "engine/Printing.h"

#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPdfWriter;

namespace commands {

class PrintRecorder : public engine::PrintBackEnd {
public:
    explicit PrintRecorder(const QString& pdfPath = QString());
    ~PrintRecorder() override;

    std::optional<engine::PageGeometry> pageGeometry(bool landscape, core::FileError* error) override;
    bool print(const engine::PrintJob& job, core::FileError* error) override;

    const std::vector<engine::PrintJob>& jobs() const { return jobs_; }
    // Completes the PDF file (nothing is written when no job came). False when it could
    // not be written.
    bool finish();

private:
    QString pdfPath_;
    std::vector<engine::PrintJob> jobs_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    bool failed_ = false;
};

}  // namespace commands
