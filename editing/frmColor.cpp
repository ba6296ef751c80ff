/*
 * Builds a dialog of palette swatches whose clicks write an index into session.run.PickedColour.
 * pickColour() runs the dialog modally and reads that field back, which is why the constructor
 * resets it first.
 */
#include "editing/frmColor.h"

#include "core/Session.h"

#include <QCursor>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace editing {

namespace {
constexpr int kSwatchPixels = 28;
constexpr int kColumns = 4;
}  // namespace

// Example: 0x000000FF gives red (255,0,0). The low byte is red, the third byte blue, and the top
// byte is ignored.
QColor colourOfPaletteEntry(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

frmColor::frmColor(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), cancel_(new QPushButton(QStringLiteral("&Cancel"), this)), language_(session, kLanguageForm)
{
    setWindowTitle(QStringLiteral("Colour"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Reset here, so closing without a swatch click, by Cancel or by the window's close button,
    // leaves -1.
    session_.run.PickedColour = -1;
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int index = 0; index < core::kPaletteSize; ++index) {
        auto* swatch = new QPushButton(this);
        swatch->setObjectName(QStringLiteral("swatch%1").arg(index));
        swatch->setFixedSize(kSwatchPixels, kSwatchPixels);
        // Tool tips count from 1, while the stored index counts from 0.
        swatch->setToolTip(QString::number(index + 1));
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                  .arg(colourOfPaletteEntry(session.store.palette[index]).name()));
        connect(swatch, &QPushButton::clicked, this, [this, index] {
            session_.run.PickedColour = index;
            accept();
        });
        // For example, index 5 lands at row 1, column 1.
        grid->addWidget(swatch, index / kColumns, index % kColumns);
        swatches_[index] = swatch;
    }
    cancel_->setObjectName(QStringLiteral("cancel"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(cancel_);
    language_.load(this);
    adjustSize();
    // Uses the size from adjustSize() above; before that call, width and height would not match
    // the laid-out dialog.
    move(QCursor::pos() - QPoint(width() / 2, height() / 2));
}

int pickColour(core::Session& session, QWidget* parent)
{
    frmColor picker(session, parent);
    // The dialog's result code is ignored; the field alone tells which swatch, if any, was picked.
    picker.exec();
    return session.run.PickedColour;
}

}  // namespace editing
