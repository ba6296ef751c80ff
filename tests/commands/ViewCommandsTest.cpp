// Pictures and text files in the viewer, a picture file onto the clipboard, and the
// viewer's options, on the simulated desktop.
#include "WindowTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ViewRun roots session.home in a temporary folder. write stores raw bytes there, and picture
// saves a solid blue image of the given size, with the format taken by QImage from the file's
// extension.
struct ViewRun : WindowRun {
    ViewRun() { session.home = home.path(); }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(home.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void picture(const QString& name, const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(home.path() + QLatin1Char('/') + name));
    }
    QTemporaryDir home;
};

}  // namespace

// Bytes that are not UTF-8 are read as Windows-1252. In the viewer every line ends in CRLF, the
// last one included. A lone LF stays inside its line while a lone CR ends one, so "a\nb\rc" shows
// as "a\nb\r\nc\r\n". An empty file shows a placeholder, viewerText is cleared once the viewer
// closes, and the run goes on to type "after".
TEST(ViewCommands, TextFilesShowLineByLine)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* shown;
    } cases[] = {
        {"utf8.txt", QByteArray("Gr\xc3\xbc\xc3\x9f" "e\r\nline 2"), "Grüße\r\nline 2\r\n"},
        {"ansi.txt", QByteArray("Gr\xfc\xdf" "e \x80\r\n\r\nend\r\n"), "Grüße €\r\n\r\nend\r\n"},  // Windows-1252
        {"lf.txt", QByteArray("a\nb\rc"), "a\nb\r\nc\r\n"},  // a lone LF stays in its line
        {"empty.txt", QByteArray(), "(Text-Buffer is empty)"},
    };
    for (const auto& c : cases) {
        ViewRun f;
        f.write(QString::fromUtf8(c.name), c.bytes);
        const engine::RunOutcome outcome = f.run(QStringLiteral("{/APP.VIEW.TXT %1}after").arg(QString::fromUtf8(c.name)));
        EXPECT_TRUE(outcome.completed) << c.name;
        ASSERT_FALSE(f.ui.shown().isEmpty()) << c.name;
        EXPECT_EQ(f.ui.shown().back().kind, QStringLiteral("viewer")) << c.name;
        EXPECT_EQ(f.ui.shown().back().text, QString::fromUtf8(c.shown)) << c.name;
        EXPECT_TRUE(f.engine.state().viewerText.isEmpty()) << c.name;  // cleared when it closed
        EXPECT_EQ(f.editor.text(), QStringLiteral("after")) << c.name;
    }
}

// A missing file or a file that is no picture ends the run with the numbered error text. Once a
// viewer command has run, a later failure in another command does the same, so "never" is never
// typed.
TEST(ViewCommands, FilesThatFailEndTheRunWithTheErrorBox)
{
    const struct {
        const char* macro;
        const char* error;
    } cases[] = {
        {"{/APP.VIEW.TXT missing.txt}", "File not found (53)"},
        {"{/APP.VIEW.PIC missing.png}", "File not found (53)"},
        {"{/APP.VIEW.PIC notes.txt}", "Invalid picture (13)"},
        // Once a viewer command has run, any later failure ends the run.
        {"{/APP.VIEW.TXT notes.txt}{/APP.OPEN nothere}", "File not found (53)"},
        {"{/APP.VIEW.PIC pic.png}{/MOUSE.CLICK.LEFT 99999,1}", "Invalid procedure call or argument (5)"},
    };
    for (const auto& c : cases) {
        ViewRun f;
        f.write(QStringLiteral("notes.txt"), "text");
        f.picture(QStringLiteral("pic.png"), QSize(3, 2));
        f.desktop.addMissingProgram(QStringLiteral("nothere"));
        const engine::RunOutcome outcome = f.run(QString::fromUtf8(c.macro) + QStringLiteral("never"));
        EXPECT_FALSE(outcome.completed) << c.macro;
        EXPECT_EQ(outcome.errorText, QString::fromUtf8(c.error)) << c.macro;
        EXPECT_EQ(f.editor.text(), QString()) << c.macro;
    }
}

TEST(ViewCommands, PicturesShowInTheViewerAndGoToTheClipboard)
{
    ViewRun f;
    f.picture(QStringLiteral("Shot.png"), QSize(5, 4));
    // File names match without regard to case, so shot.png finds Shot.png.
    f.run(QStringLiteral("{/APP.VIEW.PIC shot.png}"));  // any letter case
    EXPECT_EQ(f.ui.shown().back().title, QStringLiteral("picture"));
    EXPECT_EQ(f.ui.viewedPicture().size(), QSize(5, 4));

    // The clipboard command reads from the current folder and only skips a failure.
    QDir::setCurrent(f.home.path());
    f.desktop.setClipboardText(QStringLiteral("old"));
    EXPECT_TRUE(f.run(QStringLiteral("{/APP.PIC.TO.CLIP Shot.png}a")).completed);
    EXPECT_EQ(f.desktop.clipboardImage().size(), QSize(5, 4));
    EXPECT_EQ(f.desktop.clipboardText(), QString());
    EXPECT_EQ(f.engine.state().pictureHolder.size(), QSize(5, 4));
    f.write(QStringLiteral("fake.png"), "no picture");
    EXPECT_TRUE(f.run(QStringLiteral("{/APP.PIC.TO.CLIP fake.png}{/APP.PIC.TO.CLIP gone.png}b")).completed);
    EXPECT_EQ(f.desktop.clipboardImage().size(), QSize(5, 4));
    EXPECT_EQ(f.editor.text(), QStringLiteral("ab"));
}

TEST(ViewCommands, ViewerOptionsReachTheViewer)
{
    ViewRun f;
    f.write(QStringLiteral("t.txt"), "x");
    f.run(QStringLiteral("{/ME.TEXTVIEWER-OPT 1}{/ME.TEXTVIEWER-OPT 3}{/ME.TEXTVIEWER-OPT 12}{/APP.VIEW.TXT t.txt}"));
    // TEXTVIEWER-OPT n sets bit n, and 12 is ignored, so 1 and 3 give (1 << 1) | (1 << 3). The
    // second run ends with bit 9 alone, so the earlier bits are gone after 0.
    EXPECT_EQ(f.ui.viewerOptions(), (1u << 1) | (1u << 3));
    f.run(QStringLiteral("{/ME.TEXTVIEWER-OPT 0}{/ME.TEXTVIEWER-OPT 9}{/APP.VIEW.TXT t.txt}"));
    EXPECT_EQ(f.ui.viewerOptions(), 1u << 9);
}
