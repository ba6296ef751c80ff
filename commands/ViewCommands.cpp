// Pictures and text files in the viewer window, a picture file onto the clipboard, and
// the viewer's options.
#include "commands/WindowCommands.h"

#include "core/Paths.h"
#include "core/Session.h"
#include "core/TextCodec.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"
#include "engine/PictureFile.h"

#include <QDir>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// The text shown when the file read has no lines and the viewer held no text before.
const QString kEmptyText = QStringLiteral("(Text-Buffer is empty)");
constexpr int kViewerOptionCount = 9;

// Resolves the trimmed name against the session home, whereas APP.PIC.TO.CLIP resolves against the
// current folder.
QString fromHome(const RunContext& run, const QString& name)
{
    return core::ResolvePath(run.engine.session().home, name.trimmed());
}

}  // namespace

void registerViewCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    // Relative to the current folder, which APP.OPEN sets to a started program's folder.
    add("APP.PIC.TO.CLIP", [](RunContext& run) {
        engine::loadPictureToClipboard(run, core::ResolvePath(QDir::currentPath(), parameterAfter(run, "APP.PIC.TO.CLIP").trimmed()));
    });
    add("APP.VIEW.PIC", [](RunContext& run) {
        // The error mode is set to Abort before the read, so it applies to any failure the read
        // reports.
        run.errorMode = RunContext::ErrorMode::Abort;
        const QImage picture = engine::readPicture(run, fromHome(run, parameterAfter(run, "APP.VIEW.PIC")));
        if (!picture.isNull())
            run.engine.showViewer(picture);
    });
    add("APP.VIEW.TXT", [](RunContext& run) {
        run.errorMode = RunContext::ErrorMode::Abort;
        core::LineReader reader;
        core::FileError error;
        if (!core::readTextLines(fromHome(run, parameterAfter(run, "APP.VIEW.TXT")), reader, &error)) {
            run.fail(error);
            return;
        }
        // Lines are appended to the viewer text already held, which this handler never clears;
        // each line ends in CR LF.
        QString& text = run.engine.state().viewerText;
        QString line;
        while (reader.next(line))
            text += line + QStringLiteral("\r\n");
        // Only an empty file read into an empty viewer text shows the placeholder.
        if (text.isEmpty())
            text = kEmptyText;
        run.engine.showViewer();
    });

    add("ME.TEXTVIEWER-OPT", [](RunContext& run) {
        const int n = engine::wholeInt(engine::lenientNumber(parameterAfter(run, "ME.TEXTVIEWER-OPT")));
        unsigned& options = run.engine.state().viewerOptions;
        // 0 clears every option, and 1 to 9 sets bit n on top of those already set (3 sets the
        // value 8); any other number changes nothing, and bit 0 is never set here.
        if (n == 0)
            options = 0;
        else if (n >= 1 && n <= kViewerOptionCount)
            options |= 1u << n;
    });
}

}  // namespace commands
