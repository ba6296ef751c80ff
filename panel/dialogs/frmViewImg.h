#pragma once
// Viewer window of a run: a read-only text (text mode) or a picture that closes on a
// click (picture mode, when the text is empty). Runs modally; Escape closes it.
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace panel {

class frmViewImg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 24;
    // Viewer options as the run passes them: option n is bit (1u << n).
    static constexpr unsigned kMaximized = 1u << 1;
    static constexpr unsigned kSystemBackground = 1u << 2;
    static constexpr unsigned kNoCloseButton = 1u << 3;
    static constexpr unsigned kSmallFont = 1u << 4;

    frmViewImg(core::Session& session, const QString& text, const QImage& picture, unsigned options,
               QWidget* parent = nullptr);

    bool pictureMode() const { return pictureMode_; }
    QPlainTextEdit* textBox() const { return text_; }
    QLabel* picture() const { return picture_; }
    QPushButton* closeButton() const { return close_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpText(const QString& text, unsigned options);
    void setUpPicture(const QImage& picture);
    void layOutText();
    void restorePictureSize();

    bool pictureMode_;
    QPlainTextEdit* text_;
    QLabel* picture_;
    QPushButton* close_;
    QSize pictureSize_;
    QElapsedTimer lastPaint_;
    FormLanguage language_;
};

}  // namespace panel
