/*
 * Shows either text or a picture, chosen by whether the text is empty. In text mode the window is
 * a read-only, unwrapped, fixed-pitch text edit with an optional close button that layOutText
 * keeps near the lower right corner on every resize. In picture mode a label shows the image at
 * its own size and a click on it accepts. Resizes that arrive more than a second after the last
 * paint are undone by a queued restorePictureSize. A translated caption, when not empty, replaces
 * the built-in title.
 */
#include "panel/dialogs/frmViewImg.h"

#include "panel/dialogs/Placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace panel {

namespace {
constexpr int kPictureCaptionText = 326;
constexpr int kTextCaptionText = 327;
// The background colour applies only without kSystemBackground.
const QColor kTextColor(0x00, 0x00, 0xC0);
const QColor kTextBackground(0xE0, 0xE0, 0xE0);
// The close button's distance to the lower right corner, clear of the scroll bars.
constexpr int kCloseRightTwips = 600;
constexpr int kCloseBottomTwips = 540;
// A resize this long after the last paint was not the window settling: it is undone.
constexpr qint64 kResizeUndoMs = 1000;

QRect screenArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // The fallbacks are the primary screen, then a 1024x768 rectangle when no screen exists.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The run's text comes with CR LF line ends.
QString withNewlines(QString text)
{
    // CR LF must be replaced before lone CR, or each pair would become two line breaks; "a\r\nb"
    // gives "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

frmViewImg::frmViewImg(core::Session& session, const QString& text, const QImage& picture, unsigned options,
                       QWidget* parent)
    : QDialog(parent),
      pictureMode_(text.isEmpty()),
      text_(new QPlainTextEdit(this)),
      picture_(new QLabel(this)),
      close_(new QPushButton(QStringLiteral("Close"), this)),
      language_(session, kLanguageForm)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    text_->setObjectName(QStringLiteral("text"));
    picture_->setObjectName(QStringLiteral("picture"));
    close_->setObjectName(QStringLiteral("close"));
    text_->setVisible(!pictureMode_);
    // The close button appears only in text mode and only without kNoCloseButton.
    close_->setVisible(!pictureMode_ && !(options & kNoCloseButton));
    picture_->setVisible(pictureMode_);

    const QString builtInCaption = pictureMode_ ? QStringLiteral("Picture view") : QStringLiteral("Text view");
    setWindowTitle(builtInCaption);
    core::LanguageBinding caption;
    caption.textNumber = pictureMode_ ? kPictureCaptionText : kTextCaptionText;
    // An empty translation keeps the built-in caption.
    caption.set = [this](const QString& t) {
        if (!t.isEmpty())
            setWindowTitle(t);
    };
    language_.load({caption});

    if (pictureMode_)
        setUpPicture(picture);
    else
        setUpText(text, options);

    // setUpText may have maximised the window for kMaximized; such a window is neither centred nor
    // moved.
    if (windowState() & Qt::WindowMaximized)
        return;
    centerOnScreen(*this);
    // A window larger than the screen shows its top left corner.
    move(std::max(x(), 0), std::max(y(), 0));
}

void frmViewImg::setUpText(const QString& text, unsigned options)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Courier is often missing; any fixed-pitch font keeps columns aligned.
    QFont font(QStringLiteral("Courier"), options & kSmallFont ? 10 : 12);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    text_->setFont(font);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Text, kTextColor);
    if (!(options & kSystemBackground))
        palette.setColor(QPalette::Base, kTextBackground);
    text_->setPalette(palette);
    text_->setPlainText(withNewlines(text));
    // The filter goes on the viewport because mouse presses arrive there, not at the text edit
    // itself.
    text_->viewport()->installEventFilter(this);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    const QRect area = screenArea(*this);
    // For example, a 1920x1040 available area gives a window of 1536x692.
    resize(area.width() * 8 / 10, area.height() * 666 / 1000);
    if (options & kMaximized)
        setWindowState(Qt::WindowMaximized);
    layOutText();
}

void frmViewImg::setUpPicture(const QImage& picture)
{
    // pictureSize_ is kept so that restorePictureSize can return to it.
    pictureSize_ = picture.size();
    picture_->setPixmap(QPixmap::fromImage(picture));
    picture_->setToolTip(QStringLiteral(" Click to close Image view "));
    // The label matches the window size, so it covers the client area and a click anywhere lands
    // on it.
    picture_->setGeometry(QRect(QPoint(0, 0), pictureSize_));
    picture_->installEventFilter(this);
    resize(pictureSize_);
}

void frmViewImg::layOutText()
{
    text_->setGeometry(rect());
    const QSize button = close_->sizeHint();
    close_->setGeometry(width() - twipsToPixels(kCloseRightTwips) - button.width(),
                        height() - twipsToPixels(kCloseBottomTwips) - button.height(), button.width(),
                        button.height());
    // Raising keeps the button above the text edit, which covers the whole client area.
    close_->raise();
}

void frmViewImg::restorePictureSize()
{
    if (windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    // The size check avoids a resize, and its resizeEvent, when nothing changed.
    if (size() != pictureSize_)
        resize(pictureSize_);
}

bool frmViewImg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture_) {
        // The label's paints restart the timer as the dialog's do.
        if (event->type() == QEvent::Paint)
            lastPaint_.start();
        if (event->type() == QEvent::MouseButtonPress) {
            accept();
            return true;
        }
    } else if (watched == text_->viewport() && event->type() == QEvent::MouseButtonPress && !close_->isHidden()) {
        // The press still reaches the viewport; only the focus moves to the close button.
        close_->setFocus(Qt::MouseFocusReason);
    }
    return QDialog::eventFilter(watched, event);
}

void frmViewImg::paintEvent(QPaintEvent* event)
{
    lastPaint_.start();
    QDialog::paintEvent(event);
}

void frmViewImg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // In picture mode, a resize before the first paint or within a second of a paint is kept; a
    // later one is undone after this event, through the queued call.
    if (!pictureMode_)
        layOutText();
    else if (lastPaint_.isValid() && lastPaint_.elapsed() > kResizeUndoMs)
        QMetaObject::invokeMethod(this, &frmViewImg::restorePictureSize, Qt::QueuedConnection);
}

}  // namespace panel
