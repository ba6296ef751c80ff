#include "platform/sim/SimClipboard.h"

namespace platform::sim {

void SimClipboard::setText(const QString& text) { replace(text, QString(), QImage()); }

void SimClipboard::setRichText(const QString& rtf, const QString& plainText) { replace(plainText, rtf, QImage()); }

void SimClipboard::setImage(const QImage& image) { replace(QString(), QString(), image); }

void SimClipboard::clear() { replace(QString(), QString(), QImage()); }

// Every change gets a new owner on a real desktop, so the sequence grows even when the
// new content equals the old.
void SimClipboard::replace(const QString& text, const QString& rtf, const QImage& image)
{
    text_ = text;
    rtf_ = rtf;
    image_ = image;
    ++sequence_;
}

}  // namespace platform::sim
