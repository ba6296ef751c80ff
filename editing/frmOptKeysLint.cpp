// The button editor's lint line: what the linter finds in the macro being edited, the
// same findings `tippomatic-cli lint` reports for it.
#include "core/OwnTexts.h"
#include "core/Session.h"
#include "editing/frmOptKeys.h"
#include "engine/MacroEngine.h"
#include "lint/ConfigurationLint.h"
#include "lint/FactsCache.h"

#include <QLabel>
#include <algorithm>

namespace editing {

namespace {
constexpr int kLintDelayMs = 300;  // after the last keystroke: the lint reads every macro
const QColor kFindingColour(0xB0, 0x00, 0x00);
}  // namespace

void frmOptKeys::buildLintLine()
{
    lintLine_ = new QLabel(this);
    lintLine_->setObjectName(QStringLiteral("lintLine"));
    lintLine_->setTextFormat(Qt::PlainText);
    QPalette palette = lintLine_->palette();
    palette.setColor(QPalette::WindowText, kFindingColour);
    lintLine_->setPalette(palette);
    lintCache_ = std::make_unique<lint::FactsCache>();
    lintTimer_.setSingleShot(true);
    lintTimer_.setInterval(kLintDelayMs);
    connect(&lintTimer_, &QTimer::timeout, this, &frmOptKeys::showLintFindings);
}

void frmOptKeys::lintSoon()
{
    if (!loading_)
        lintTimer_.start();
}

void frmOptKeys::showLintFindings()
{
    lintTimer_.stop();
    lint::LintInput input;
    input.store = &session_.store;
    input.home = session_.home;
    input.userApplications = session_.userApplications;
    input.hasHandler = [this](const char* handler) { return engine_.hasHandler(QString::fromLatin1(handler)); };
    input.cache = lintCache_.get();
    const int profile = std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1);
    const int button = std::clamp(session_.run.currentButton, 0, core::kButtonCount - 1);
    const std::vector<lint::MacroFinding> findings =
        lint::lintButtonMacro(input, profile, button, plane() == 2 ? lint::Side::Right : lint::Side::Left);
    if (findings.empty()) {
        lintText_.clear();
        lintLine_->clear();
        lintLine_->setToolTip(QString());
        return;
    }
    const bool german = core::germanChosen(session_);
    QStringList lines;
    for (const lint::MacroFinding& finding : findings)
        lines << lint::describe(finding, german);
    // The first finding in the line (cut to its width), all of them in the tool tip.
    const QString count = german ? QStringLiteral("\u26A0 %1 Probleme: ") : QStringLiteral("\u26A0 %1 problems: ");
    lintText_ = (findings.size() > 1 ? count.arg(findings.size()) : QStringLiteral("\u26A0 ")) + lines.first();
    lintLine_->setToolTip(lines.join(QLatin1Char('\n')));
    fitLintLine();
}

void frmOptKeys::fitLintLine()
{
    lintLine_->setText(lintLine_->fontMetrics().elidedText(lintText_, Qt::ElideRight, std::max(lintLine_->width(), 50)));
}

}  // namespace editing
