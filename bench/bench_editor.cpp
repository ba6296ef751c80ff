// The button editor on a full configuration (ten profiles of 250 filled buttons), on the
// offscreen platform: opening until shown, filled and painted, and one caption keystroke
// (store, panel refresh through a counting host, enable refresh).
// `bench_editor --screenshot FILE.png` also saves pictures of the opened editor (as
// opened, at its smallest, and with a faulty macro: FILE-small.png, FILE-lint.png).
#include "bench/OfficeStore.h"
#include "core/ConfigFile.h"
#include "core/LanguageTable.h"
#include "core/Session.h"
#include "editing/EditorHost.h"
#include "editing/EditorGeometry.h"
#include "editing/EditorMemory.h"
#include "editing/EditorWidgets.h"
#include "editing/frmOptKeys.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Every button of every profile holds a caption, a tool tip, colours and two macros.
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* screenshot = argc == 3 && std::strcmp(argv[1], "--screenshot") == 0 ? argv[2] : nullptr;

    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Profiles"));
    QDir(home.path()).mkpath(QStringLiteral("manual"));
    const QString data = QStringLiteral(TIPPOMATIC_SOURCE_DATA);
    for (const char* file : {"Profiles/Language.txt", "Profiles/UserApp.dat", "manual/commands.txt"})
        QFile::copy(data + QLatin1Char('/') + QLatin1String(file), home.path() + QLatin1Char('/') + QLatin1String(file));

    core::Session session(home.path());
    session.languageTable.load(session.profilesFile(QStringLiteral("Language.txt")), nullptr);
    bench::fillOfficeStore(session.store);
    core::WriteConfiguration(session);
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine(session, desktop, ui, engine::SenderKind::Vista);
    int refreshes = 0;
    editing::EditorHost host;
    host.refreshButton = [&refreshes](int) { ++refreshes; };
    host.panelGeometry = [] { return QRect(200, 600, 600, 150); };
    editing::EditorMemory memory;

    std::vector<double> opens;
    for (int i = 0; i < 30; ++i) {
        session.run.currentButton = i % core::kButtonCount;
        QElapsedTimer timer;
        timer.start();
        QPointer<editing::frmOptKeys> editor =
            editing::frmOptKeys::open(session, engine, host, memory, editing::frmOptKeys::Opening::ButtonMenu);
        QApplication::processEvents();  // laid out and painted
        opens.push_back(timer.nsecsElapsed() / 1e6);
        if (i + 1 < 30) {
            editor->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }

        std::vector<double> keys;
        QLineEdit* caption = editor->captionBox();
        caption->setFocus();
        for (int k = 0; k < 300; ++k) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QElapsedTimer keyTimer;
            keyTimer.start();
            QCoreApplication::sendEvent(caption, &press);
            QCoreApplication::sendEvent(caption, &release);
            QApplication::processEvents();
            keys.push_back(keyTimer.nsecsElapsed() / 1e6);
            if (caption->text().size() > 40)
                caption->clear();
        }
        std::printf("open the editor until shown, filled and painted: median %.1f ms, max %.1f ms (goal 150 ms)\n",
                    bench::median(opens), *std::max_element(opens.begin(), opens.end()));
        std::printf("caption keystroke into the store and the panel (counting host): median %.3f ms, max %.3f ms "
                    "(goal 2 ms), %d panel refreshes\n",
                    bench::median(keys), *std::max_element(keys.begin(), keys.end()), refreshes);
        if (screenshot) {
            // As opened, and at the smallest size on the right plane with an entry chosen.
            editor->captionBox()->setText(session.store.profiles[0].Buttons[session.run.currentButton].Caption);
            editor->grab().save(QString::fromLocal8Bit(screenshot));
            editor->resize(editor->minimumSize());
            editor->planeToggle()->click();
            editor->selectGroup(editor->groupBox()->findText(session.text(363)));
            editor->commandList()->setCurrentRow(3);
            QApplication::processEvents();
            editor->grab().save(QString::fromLocal8Bit(screenshot).replace(QLatin1String(".png"), QLatin1String("-small.png")));
            // A macro with mistakes: the problems line under the macro box.
            editor->resize(editing::kDefaultEditorSize);
            editor->planeToggle()->click();
            editor->macroBox()->setPlainText(
                QStringLiteral("Dear Mr. Miller,{KEY.ENTER}{/CLIP.TXTSET Order no. }{/VAR.SEND}{/BTCH.GO.TO signature}"));
            editor->showLintFindings();
            QApplication::processEvents();
            editor->grab().save(QString::fromLocal8Bit(screenshot).replace(QLatin1String(".png"), QLatin1String("-lint.png")));
        }
        editor->close();
    }
    return 0;
}
