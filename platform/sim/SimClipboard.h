#pragma once
// The simulated clipboard: one content at a time (plain text, rich text with its plain
// text, or an image) and a sequence number that grows with every change.
#include <QImage>
#include <QString>
#include <cstdint>

namespace platform::sim {

class SimClipboard {
public:
    const QString& text() const { return text_; }
    const QString& richText() const { return rtf_; }
    const QImage& image() const { return image_; }
    uint64_t sequence() const { return sequence_; }

    void setText(const QString& text);
    void setRichText(const QString& rtf, const QString& plainText);
    void setImage(const QImage& image);
    void clear();

private:
    void replace(const QString& text, const QString& rtf, const QImage& image);

    QString text_;
    QString rtf_;
    QImage image_;
    uint64_t sequence_ = 0;
};

}  // namespace platform::sim
