// The recorder box of the button editor: REC shrinks the editor to the box, sends the
// panel out of the way and records what the user does elsewhere into the macro text.
#include "core/Session.h"
#include "editing/EditorGeometry.h"
#include "editing/EditorTexts.h"
#include "editing/EditorWidgets.h"
#include "editing/frmOptKeys.h"
#include "engine/MacroEngine.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace editing {

namespace {


QString textOr(const core::Session& session, int number, const char* fallback)
{
    const QString text = session.text(number);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

}  // namespace

void frmOptKeys::sizeActionField()
{
    // Wide enough for each of its texts in every language, so none is cut.
    QStringList shown{QStringLiteral("REC"), QStringLiteral("5")};
    const core::LanguageTable& table = session_.languageTable;
    for (int column = 0; column <= table.highestLanguage(); ++column)
        for (int number : {texts::kRecordableText, texts::kNotRecordableText})
            shown.append(table.text(column, number));
    int widest = 0;
    for (const QString& text : shown)
        widest = std::max(widest, action_->fontMetrics().horizontalAdvance(text));
    action_->setMinimumWidth(widest + 2 * action_->margin() + 2);
}

void frmOptKeys::toggleRecording()
{
    if (recording_)
        stopRecording();
    else
        startRecording();
}

void frmOptKeys::startRecording()
{
    if (recording_ || !planeMacro().isEmpty())
        return;  // recording starts on an empty text only
    MacroRecorder::Hooks hooks;
    hooks.insert = [this](const QString& text) { insertAtCursor(text); };
    hooks.isEditorWindow = [this](platform::WindowId window) { return window != 0 && window == static_cast<platform::WindowId>(winId()); };
    hooks.isOverEditor = [this](QPoint at) { return frameGeometry().contains(at); };
    recorder_ = std::make_unique<MacroRecorder>(engine_.desktop(), std::move(hooks));
    if (!recorder_->start()) {
        recorder_.reset();
        engine_.desktop().beep();
        return;
    }
    recording_ = true;
    setWindowTitle(textOr(session_, texts::kRecordingTitle, "Recording"));
    // The stop caption says what the button does (the right plane's label would not).
    rec_->setText(textOr(session_, texts::kStopRecording, "Stop recording"));
    rec_->setToolTip(QLatin1Char(' ') + session_.text(texts::kStopRecording) + QLatin1Char(' '));
    delay_->setEnabled(false);
    macroBox_->setReadOnly(true);  // what is typed here during the countdown is not kept
    clipboardTimer_.stop();
    shrinkToRecorder(true);
    if (host_.panelAway)
        host_.panelAway(true);
    rec_->setFocus();
    recorderTick();
    recorderTimer_.start();
}

void frmOptKeys::stopRecording()
{
    if (!recording_)
        return;
    recorderTimer_.stop();
    recorder_->stop();
    recorder_.reset();
    recording_ = false;
    action_->setStyleSheet(QString());
    setWindowTitle(textOr(session_, texts::kEditorTitle, "Edit Buttons") + QStringLiteral(" [F3]"));
    rec_->setText(textOr(session_, texts::kRecCaption, "REC"));
    rec_->setToolTip(QLatin1Char(' ') + session_.text(texts::kRecToolTip) + QLatin1Char(' '));
    macroBox_->setReadOnly(false);
    delay_->setEnabled(false);
    shrinkToRecorder(false);
    if (host_.panelAway)
        host_.panelAway(false);
    if (!closed_)
        clipboardTimer_.start();
    refreshStates();
    rec_->setFocus();
}

void frmOptKeys::insertRecordedDelay()
{
    if (recorder_)
        recorder_->insertDelay();
}

void frmOptKeys::recorderTick()
{
    if (!recorder_)
        return;
    if (isMaximized())
        showNormal();
    const MacroRecorder::ActionField field = recorder_->tick();
    using Look = MacroRecorder::ActionField::Look;
    static const char* const kStyles[] = {
        "",                                                // idle
        "color: red; background-color: yellow;",           // countdown
        "color: lime; background-color: red;",             // recording, lit
        "color: lime; background-color: black;",           // recording, dark
    };
    action_->setText(field.text);
    action_->setStyleSheet(QString::fromLatin1(kStyles[static_cast<int>(field.look)]));
    delay_->setEnabled(field.look == Look::Lit || field.look == Look::Dark);
}

void frmOptKeys::shrinkToRecorder(bool shrink)
{
    // Everything but the recorder box hides; the window takes the box's size.
    for (QWidget* part : {topLeft_, topRight_, static_cast<QWidget*>(macroBox_), static_cast<QWidget*>(list_), toggleRow_,
                          static_cast<QWidget*>(description_), mainRow_, static_cast<QWidget*>(rich_),
                          static_cast<QWidget*>(keyToCommand_)})
        part->setVisible(!shrink);
    if (shrink) {
        savedGeometry_ = geometry();
        const QSize box = recorderBox_->sizeHint();
        richRow_->setGeometry(0, 0, box.width(), box.height());
        recorderBox_->move(0, 0);
        setMinimumSize(0, 0);
        setFixedSize(box);  // a resize while recording snaps back to the box
    } else {
        setMinimumSize(minimumSize_);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(savedGeometry_);
        layOut();
    }
}

}  // namespace editing
