/*
 * Records every job, and with a path also paints them into one PDF: the writer and painter are
 * opened on the first job and kept, each later job starting a new page with its own layout. A
 * failure to begin or end the painter sticks, so later prints report the PDF error without trying
 * again.
 */
#include "commands/PrintRecorder.h"

#include "commands/PrintLayout.h"
#include "commands/PrintPainting.h"
#include "commands/TextPrinting.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace commands {

PrintRecorder::PrintRecorder(const QString& pdfPath) : pdfPath_(pdfPath) {}

PrintRecorder::~PrintRecorder()
{
    finish();
}

std::optional<engine::PageGeometry> PrintRecorder::pageGeometry(bool landscape, core::FileError*)
{
    // The printable area is the whole paper, so the hardware offsets are 0 and margins count from
    // the paper's edge.
    QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter) * kTwipsPerMmExact;
    if (landscape)
        paper.transpose();
    return engine::PageGeometry{paper, QRectF(QPointF(0, 0), paper)};
}

bool PrintRecorder::print(const engine::PrintJob& job, core::FileError* error)
{
    jobs_.push_back(job);
    if (pdfPath_.isEmpty())
        return true;
    if (!failed_) {
        const QPageLayout layout = pageLayoutOf(job.geometry, job.landscape);
        if (!writer_) {
            writer_ = std::make_unique<QPdfWriter>(pdfPath_);
            writer_->setCreator(QStringLiteral("Tippomatic"));
            writer_->setPageLayout(layout);
            painter_ = std::make_unique<QPainter>();
            failed_ = !painter_->begin(writer_.get());
        } else {
            // Set before newPage so the new page takes this job's size and orientation.
            writer_->setPageLayout(layout);
            writer_->newPage();
        }
        if (!failed_)
            paintJob(*painter_, *writer_, job);
    }
    if (failed_)
        *error = printerError(QStringLiteral("the PDF file %1 could not be written").arg(pdfPath_));
    return !failed_;
}

bool PrintRecorder::finish()
{
    if (painter_ && painter_->isActive())
        failed_ = !painter_->end() || failed_;
    return !failed_;
}

}  // namespace commands
