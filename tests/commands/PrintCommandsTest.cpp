// The print commands on the simulated desktop, printing on the dry run's recorder (an A4
// sheet without hardware margins) with the real fonts.
#include "commands/PrintPainting.h"
#include "commands/PrintRecorder.h"
#include "commands/TextPrinting.h"
#include "support/SimRun.h"

#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Margins are checked as millimetres times this factor. For example, the default 20 mm margin is
// expected at 20 * 56.7 = 1134 twips from the printable corner. Nothing is subtracted because the
// recorder's sheet has no hardware offset.
constexpr double kMm = 56.7;  // twips per millimetre of a margin

// The engine's print back end is pointed at a PrintRecorder, so each print a macro makes shows up
// as a PrintJob in recorder->jobs(). The recorder member is built by its default initialiser
// before the constructor body hands it to setPrintBackEnd.
struct PrintRun : SimRun {
    PrintRun() { commands::setPrintBackEnd(engine, recorder); }
    // Every run targets the fixture's own window.
    engine::RunOutcome run(const QString& macro) { return engine.run(macro, window); }
    // at() throws for a job that was never recorded instead of reading past the end. The tests
    // assert the job count before calling this.
    const engine::PrintJob& job(size_t n = 0) const { return recorder->jobs().at(n); }
    std::shared_ptr<commands::PrintRecorder> recorder = std::make_shared<commands::PrintRecorder>();
};

// Refuses every job, as a printer that is missing.
class MissingPrinter : public engine::PrintBackEnd {
public:
    // This always fails: it writes a printer error into *error and returns no geometry. It
    // dereferences error without checking, so the print code must pass a real pointer.
    std::optional<engine::PageGeometry> pageGeometry(bool, core::FileError* error) override
    {
        *error = commands::printerError(QStringLiteral("there is no default printer"));
        return std::nullopt;
    }
    // Never reached in practice, since the geometry already fails; it would refuse the job as
    // well.
    bool print(const engine::PrintJob&, core::FileError*) override { return false; }
};

// Lines a page of A4 holds between 20 mm margins in that font.
int linesPerPage(const QString& family, double points)
{
    // A4 height in twips: 297 mm * 1440 / 25.4 ≈ 16838.
    const double height = 297 * 1440 / 25.4;
    // The line height comes from the installed font's metrics, so the count follows whatever font
    // stands in for the family.
    const double lineHeight = commands::fontMeasure(commands::printFont(family, points, false, false)).lineHeight;
    // Takes away both 20 mm margins (2 * 20 * 56.7 = 2268) and one line height, then rounds up,
    // because a line still starts at any y below that limit. With a 200-twip line on a 1000-twip
    // sheet without margins this gives ceil(800 / 200) = 4 lines.
    return static_cast<int>(std::ceil((height - 2 * 20 * kMm - lineHeight) / lineHeight));
}

}  // namespace

TEST(PrintCommands, TextParametersChooseTheFontAndTheLeftMargin)
{
    // In this table, an empty parameter or 0 picks Arial, 1 picks Courier New, -4 picks Times New
    // Roman, and other text is used as the family name. The second parameter is the left margin in
    // mm: missing gives 20, and 0 gives none.
    const struct {
        const char* macro;
        const char* font;
        double left;  // mm
    } cases[] = {
        {"{/PRNT.TXT.CLIP}", "Arial", 20},
        {"{/PRNT.TXT.CLIP 0}", "Arial", 20},
        {"{/PRNT.TXT.CLIP 1,35}", "Courier New", 35},
        {"{/PRNT.TXT.CLIP ,0}", "Arial", 0},
        {"{/PRNT.TXT.CLIP -4}", "Times New Roman", 20},
        {"{/PRNT.TXT.CLIP Liberation Serif,10}", "Liberation Serif", 10},
    };
    for (const auto& c : cases) {
        PrintRun f;
        // One short word keeps every case to a single line on a single page, so only the font and
        // position vary.
        f.desktop.setClipboardText(QStringLiteral("Hello"));
        EXPECT_TRUE(f.run(QString::fromUtf8(c.macro)).completed) << c.macro;
        ASSERT_EQ(f.recorder->jobs().size(), 1u) << c.macro;
        const engine::PrintJob& job = f.job();
        EXPECT_EQ(job.fontFamily, QString::fromUtf8(c.font)) << c.macro;
        EXPECT_EQ(job.pointSize, 10) << c.macro;
        EXPECT_FALSE(job.landscape || job.bold || job.italic) << c.macro;
        ASSERT_EQ(job.pages.size(), 1u) << c.macro;
        ASSERT_EQ(job.pages[0].size(), 1u) << c.macro;
        EXPECT_EQ(job.pages[0][0].text, QStringLiteral("Hello")) << c.macro;
        // For example, 35 mm is expected at 35 * 56.7 = 1984.5 twips.
        EXPECT_NEAR(job.pages[0][0].position.x(), c.left * kMm, 1e-6) << c.macro;
        EXPECT_NEAR(job.pages[0][0].position.y(), 20 * kMm, 1e-6) << c.macro;
    }
}

TEST(PrintCommands, LongTextsWrapAndFillPages)
{
    // Courier New (Liberation Mono) is 6 points a character at 10 points: 80 characters
    // fit between 20 mm margins on A4 (9637 twips), 81 do not.
    PrintRun f;
    // The text is 100 blank-less x's, then 75 a's, a blank and 10 b's (86 characters, over the 80
    // that fit), then perPage numbered lines below.
    QString text = QString(100, QLatin1Char('x')) + QStringLiteral("\n") + QString(75, QLatin1Char('a')) + QStringLiteral(" bbbbbbbbbb");
    const int perPage = linesPerPage(QStringLiteral("Courier New"), 10);
    for (int i = 0; i < perPage; ++i)
        text += QStringLiteral("\nline %1").arg(i);
    f.desktop.setClipboardText(text);
    f.run(QStringLiteral("{/PRNT.TXT.CLIP 1}"));
    ASSERT_EQ(f.recorder->jobs().size(), 1u);
    const auto& pages = f.job().pages;
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(static_cast<int>(pages[0].size()), perPage);
    EXPECT_EQ(pages[0][0].text, QString(80, QLatin1Char('x')));  // no blank: the last character that fits
    EXPECT_EQ(pages[0][1].text, QString(20, QLatin1Char('x')));
    EXPECT_EQ(pages[0][2].text, QString(75, QLatin1Char('a')) + QLatin1Char(' '));  // at the blank
    EXPECT_EQ(pages[0][3].text, QStringLiteral("bbbbbbbbbb"));
    // Four lines came before the numbered ones, so four of them spill onto page 2.
    ASSERT_EQ(pages[1].size(), 4u);
    // Page 1 held the four wrapped lines plus perPage - 4 numbered ones, so page 2 opens with
    // number perPage - 4.
    EXPECT_EQ(pages[1][0].text, QStringLiteral("line %1").arg(perPage - 4));
    // The second page starts again at the top margin, not below page 1's last line.
    EXPECT_NEAR(pages[1][0].position.y(), 20 * kMm, 1e-6);
}

TEST(PrintCommands, FixesLastAcrossRunsUntilFixOff)
{
    PrintRun f;
    f.desktop.setClipboardText(QStringLiteral("Fixed"));
    // All five fixes are set in one run with nothing printed; they must still be in force in the
    // runs that follow.
    f.run(QStringLiteral("{/PRNT.FSIZE.FIX 14}{/PRNT.FBOLD.FIX}{/PRNT.FITALIC.FIX}{/PRNT.LNDSCAP.FIX}{/PRNT.FNAME.FIX Liberation Serif}"));
    f.run(QStringLiteral("{/PRNT.TXT.CLIP 1}"));  // a later run asks for Courier New, 10 points, upright
    // Without parameters the fixed values apply just the same.
    f.run(QStringLiteral("{/PRNT.TXT.CLIP}"));
    // FIX.OFF in the same run lets the parameter choose Courier New at 10 points again.
    f.run(QStringLiteral("{/PRNT.FIX.OFF}{/PRNT.TXT.CLIP 1}"));
    f.run(QStringLiteral("{/PRNT.TXT.CLIP}"));
    const struct {
        const char* font;
        double size;
        bool bold, italic, landscape;
    } expected[] = {
        {"Liberation Serif", 14, true, true, true},
        {"Liberation Serif", 14, true, true, true},
        {"Courier New", 10, false, false, false},
        {"Arial", 10, false, false, false},
    };
    // Exactly four jobs: the first run prints nothing.
    ASSERT_EQ(f.recorder->jobs().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const engine::PrintJob& job = f.job(i);
        EXPECT_EQ(job.fontFamily, QString::fromUtf8(expected[i].font)) << i;
        EXPECT_EQ(job.pointSize, expected[i].size) << i;
        EXPECT_EQ(job.bold, expected[i].bold) << i;
        EXPECT_EQ(job.italic, expected[i].italic) << i;
        EXPECT_EQ(job.landscape, expected[i].landscape) << i;
        // Landscape shows in the page geometry too, as paper wider than high.
        EXPECT_EQ(job.geometry.paper.width() > job.geometry.paper.height(), expected[i].landscape) << i;
    }
}

TEST(PrintCommands, FontSizeFixOutsideTheRangeLeavesOnePoint)
{
    PrintRun f;
    f.desktop.setClipboardText(QStringLiteral("x"));
    // A fixed size of 0 does not stop the run; the job is printed at 1 point.
    EXPECT_TRUE(f.run(QStringLiteral("{/PRNT.FSIZE.FIX 0}{/PRNT.TXT.CLIP}")).completed);
    ASSERT_EQ(f.recorder->jobs().size(), 1u);
    EXPECT_EQ(f.job().pointSize, 1);
}

TEST(PrintCommands, FormFeedPrintsOneBlankOnItsOwnSheet)
{
    PrintRun f;
    // The form feed needs no clipboard text; its whole job is one line holding a single blank.
    f.run(QStringLiteral("{/PRNT.FORMFEED}"));
    ASSERT_EQ(f.recorder->jobs().size(), 1u);
    ASSERT_EQ(f.job().pages.size(), 1u);
    ASSERT_EQ(f.job().pages[0].size(), 1u);
    EXPECT_EQ(f.job().pages[0][0].text, QStringLiteral(" "));
}

TEST(PrintCommands, PicturesArePlainOrFitted)
{
    // 1000 x 200 pixels are 15000 x 3000 twips, wider than A4 (11906 twips).
    const double printableWidth = 210 * 1440 / 25.4;
    // Unfitted, the picture keeps 15 twips per pixel and sits at the printable corner.
    const QRectF plain(0, 0, 15000, 3000);
    // Fitted, it is scaled to the printable width with its aspect kept, 3000 * 11905.5 / 15000 ≈
    // 2381.1 high, and moved down to the 20 mm top margin (1134).
    const QRectF fitted(0, 20 * kMm, printableWidth, 3000 * printableWidth / 15000);
    const struct {
        const char* macro;
        QRectF rect;
    } cases[] = {
        {"{/PRNT.IMG.CLIP}", fitted},
        {"{/PRNT.IMG.CLIP AUTO=ON}", fitted},
        {"{/PRNT.IMG.CLIP 2}", fitted},
        {"{/PRNT.IMG.CLIP auto=off}", plain},
        {"{/PRNT.IMG.CLIP 0}", plain},
    };
    for (const auto& c : cases) {
        PrintRun f;
        QImage picture(1000, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        f.desktop.setClipboardImage(picture);
        f.run(QString::fromUtf8(c.macro));
        ASSERT_EQ(f.recorder->jobs().size(), 1u) << c.macro;
        ASSERT_TRUE(f.job().picture) << c.macro;
        const QRectF got = f.job().picture->rect;
        EXPECT_NEAR(got.x(), c.rect.x(), 1e-6) << c.macro;
        EXPECT_NEAR(got.y(), c.rect.y(), 1e-6) << c.macro;
        EXPECT_NEAR(got.width(), c.rect.width(), 1e-6) << c.macro;
        EXPECT_NEAR(got.height(), c.rect.height(), 1e-6) << c.macro;
    }
}

TEST(PrintCommands, FailuresFollowTheRunsErrorMode)
{
    const struct {
        const char* macro;
        bool completed;
        const char* error;
        const char* typed;
    } cases[] = {
        // Ignore mode: the failing print is skipped.
        {"{/PRNT.TXT.CLIP}after", true, "", "after"},
        {"{/PRNT.FORMFEED}after", true, "", "after"},
        // Abort mode (after a file command): the run ends with the reason.
        {"{/CLIP.TXT.SAVE saved.txt}{/PRNT.TXT.CLIP}after", false, "Printer error: there is no default printer (482)", ""},
    };
    for (const auto& c : cases) {
        PrintRun f;
        // A throwaway home gives CLIP.TXT.SAVE somewhere to write in the abort-mode case.
        QTemporaryDir home;
        f.session.home = home.path();
        // This replaces the recorder, so every print in these cases reaches a printer that refuses
        // it.
        commands::setPrintBackEnd(f.engine, std::make_shared<MissingPrinter>());
        f.desktop.setClipboardText(QStringLiteral("text"));
        const engine::RunOutcome outcome = f.run(QString::fromUtf8(c.macro));
        EXPECT_EQ(outcome.completed, c.completed) << c.macro;
        EXPECT_EQ(outcome.errorText, QString::fromUtf8(c.error)) << c.macro;
        EXPECT_EQ(f.editor.text(), QString::fromUtf8(c.typed)) << c.macro;
    }
}

TEST(PrintCommands, AnEmptyClipboardPrintsNothingAndNoPictureFails)
{
    PrintRun f;
    QTemporaryDir home;
    f.session.home = home.path();
    // An empty clipboard is no error for text: the run completes and no job is made.
    EXPECT_TRUE(f.run(QStringLiteral("{/PRNT.TXT.CLIP}")).completed);
    EXPECT_TRUE(f.recorder->jobs().empty());
    // The save switches the run to abort mode, so the missing picture ends the run with its
    // reason.
    const engine::RunOutcome outcome = f.run(QStringLiteral("{/CLIP.TXT.SAVE s.txt}{/PRNT.IMG.CLIP}"));
    EXPECT_EQ(outcome.errorText, QStringLiteral("Invalid picture: the clipboard holds no picture (13)"));
    EXPECT_TRUE(f.recorder->jobs().empty());
}

TEST(PrintCommands, TheCompactPanelsPrinterModeUsesTheSameRoutine)
{
    PrintRun f;
    // The request is filled as the panel's printer mode fills it. The font family is left empty,
    // and the job shows Arial for it.
    commands::TextPrintRequest request;
    request.text = QStringLiteral("one\ntwo");
    request.margins = {20, 20, 20, 20};
    request.size = 10;
    core::FileError error;
    ASSERT_TRUE(commands::printText(f.engine, request, &error));
    ASSERT_EQ(f.recorder->jobs().size(), 1u);
    EXPECT_EQ(f.job().fontFamily, QStringLiteral("Arial"));
    ASSERT_EQ(f.job().pages.size(), 1u);
    // The two lines split at the line feed and both fit on one page.
    EXPECT_EQ(f.job().pages[0].size(), 2u);
}
