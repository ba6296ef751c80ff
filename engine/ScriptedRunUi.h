#pragma once
// A RunUi that answers from a list given in advance and records every dialog and box
// shown: for dry runs (`tippomatic-cli run`) and tests.
#include "engine/RunUi.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace engine {

class ScriptedRunUi : public RunUi {
public:
    struct Shown {
        // input, password, list, code, message, question, menu, stop, clock, viewer,
        // variables, date, calendar
        QString kind;
        QString title;
        QString text;
    };

    // Answers in order: "{CANCEL}" cancels; "yes"/"no" answer a question box; a list
    // or menu takes the entry text (or its number from 1); other dialogs take the text.
    void setAnswers(const QStringList& answers) { answers_ = answers; }
    const QList<Shown>& shown() const { return shown_; }
    // Called whenever the run lets events happen (tests use it to act meanwhile).
    std::function<void()> onProcessEvents;

    QString inputText(const QString& caption, const QString& preset, bool password) override;
    int chooseFromList(const QString& caption, const QStringList& entries, int selected) override;
    QString askCode() override;
    Answer messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    int popupMenu(const QStringList& captions) override;
    void showStopWindow() override { shown_.append({QStringLiteral("stop"), QStringLiteral("Stop action"), {}}); }
    void closeStopWindow() override {}
    void showClockWindow(const QString& time, const QString& dateLine) override
    {
        shown_.append({QStringLiteral("clock"), time, dateLine});
    }
    void closeClockWindow() override {}
    void showStepWindow() override { stepState_.open = true; }
    void closeStepWindow() override { stepState_.open = false; }
    StepWindowState stepWindowState() override { return stepState_; }
    void releaseBreak() override { stepState_.breakDown = false; }
    void setStepText(const QString& text, bool) override { stepText_ = text; }
    void showViewer(const QString& text, const QImage& picture, unsigned options) override;
    // Takes an answer of up to ten values separated by blanks, optionally followed by
    // "*n" to make variable n current; "{CANCEL}" cancels.
    bool editVariables(std::array<float, 11>& values, int& current) override;
    // Normal mode takes "YYYY-MM-DD hh:mm[:ss]", or "YYYY-MM-DD" (the preset's time
    // kept, as a click on a day keeps it), or "ok" for the preset; anything else, and
    // "{CANCEL}", cancels. Calendar mode takes no answer. Shown as kind "date" or
    // "calendar" with the preset as "YYYY-MM-DD hh:mm:ss".
    std::optional<QDateTime> inputDate(const QDateTime& preset, DateInputMode mode) override;
    // The record browser takes "RECORD,FIELD" (one-based) as OK on that record and
    // field; "{CANCEL}" and no answer cancel. Shown as kind "browser".
    void browseRecords(db::Database& database) override;
    void processEvents() override
    {
        if (onProcessEvents)
            onProcessEvents();
    }

    // The picture shown by the last picture-mode viewer.
    const QImage& viewedPicture() const { return viewedPicture_; }
    unsigned viewerOptions() const { return viewerOptions_; }

    StepWindowState& stepState() { return stepState_; }
    const QString& stepText() const { return stepText_; }

private:
    QString nextAnswer(bool* had = nullptr);

    QStringList answers_;
    QList<Shown> shown_;
    StepWindowState stepState_;
    QString stepText_;
    QImage viewedPicture_;
    unsigned viewerOptions_ = 0;
};

}  // namespace engine
