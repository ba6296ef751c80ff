// The media commands (MCI): CD audio, MIDI and wave files, the CD information, the
// volume add-on; VAR.<.MCI and the CD popup menu; the CD display's steps.
#include "commands/CdControl.h"
#include "commands/Media.h"

#include "core/AddOns.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "engine/KeyText.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

#include <cstring>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// Where the parameter of these chain-1 commands starts (after the name and a blank).
constexpr int kFileFrom = 15;   // MCI.MIDI.PLAY, MCI.WAVE.PLAY
constexpr int kTrackFrom = 14;  // MCI.CD.TRACK
constexpr int kModFrom = 11;    // VAR.<.MCI

// Stops and closes a file device, then opens the file on it and plays it.
void playFile(MacroEngine& e, const QString& type, const QString& alias, const QString& file)
{
    cd::send(e, QStringLiteral("stop ") + alias);
    cd::send(e, QStringLiteral("close ") + alias);
    cd::send(e, QStringLiteral("open ") + type + QLatin1Char('!') + file + QStringLiteral(" alias ") + alias);
    cd::send(e, QStringLiteral("play ") + alias);
}

void stopFile(MacroEngine& e, const QString& alias)
{
    cd::send(e, QStringLiteral("stop ") + alias);
    cd::send(e, QStringLiteral("close ") + alias);
}

// The volume add-on's three starts.
struct VolumeStart {
    const char* name;
    const char* parameter;
};
const VolumeStart kVolumeStarts[] = {
    {"MCI.VOL.TP", "P/0011"},
    {"MCI.VOL.SYSTRAY", "P/1111"},
    {"MCI.VOL.STANDARD", ""},
};

// The CD commands without a parameter, and MCI.STOP.
struct CdCommand {
    const char* name;
    void (*action)(MacroEngine&);
};
const CdCommand kCdCommands[] = {
    {"MCI.CD.PLAY", [](MacroEngine& e) { cd::playTrack(e, 1); }},
    {"MCI.CD.STOP", cd::stop},
    {"MCI.CD.EJECT", [](MacroEngine& e) { cd::door(e, true); }},
    {"MCI.CD.OPEN", [](MacroEngine& e) { cd::door(e, true); }},
    {"MCI.CD.CLOSE", [](MacroEngine& e) { cd::door(e, false); }},
    {"MCI.CD.NEXT", [](MacroEngine& e) { cd::skip(e, 1); }},
    {"MCI.CD.PREV", [](MacroEngine& e) { cd::skip(e, -1); }},
    {"MCI.CD.PAUSE", [](MacroEngine& e) { cd::send(e, QStringLiteral("pause cdaudio")); }},
    {"MCI.CD.CONT", [](MacroEngine& e) { cd::send(e, QStringLiteral("play cdaudio")); }},
    {"MCI.STOP",
     [](MacroEngine& e) {
         cd::stop(e);
         stopFile(e, QStringLiteral("midi"));
         stopFile(e, QStringLiteral("sound"));
     }},
};

// The CD popup menu's entries, in order, and the command each does; Track asks for the
// track instead.
struct CdMenuEntry {
    const char* caption;
    const char* command;
};
const CdMenuEntry kCdMenu[] = {
    {"Play", "MCI.CD.PLAY"},   {"Stop", "MCI.CD.STOP"},   {"Next", "MCI.CD.NEXT"},
    {"Prev", "MCI.CD.PREV"},   {"Track", nullptr},        {"Pause", "MCI.CD.PAUSE"},
    {"Cont", "MCI.CD.CONT"},   {"CD Open", "MCI.CD.OPEN"}, {"CD Close", "MCI.CD.CLOSE"},
};

void doCdCommand(MacroEngine& e, const char* name)
{
    for (const CdCommand& command : kCdCommands)
        if (std::strcmp(command.name, name) == 0)
            command.action(e);
}

void askForTrack(MacroEngine& e)
{
    const int tracks = cd::numberOfTracks(e);
    if (tracks != 0) {
        const int track = engine::wholeInt(engine::lenientNumber(e.ui().askCode()));
        if (track >= 1 && track <= tracks) {
            cd::playTrack(e, track);
            return;
        }
    }
    e.beep();
}

}  // namespace

engine::MediaState& mediaOf(MacroEngine& engine)
{
    std::shared_ptr<engine::MediaState>& media = engine.state().media;
    if (!media)
        media = std::make_shared<engine::MediaState>();
    return *media;
}

void setMediaControl(MacroEngine& engine, std::shared_ptr<platform::MediaControl> device)
{
    mediaOf(engine).device = std::move(device);
}

void showCdMenu(RunContext& run)
{
    MacroEngine& e = run.engine;
    QStringList captions;
    for (const CdMenuEntry& entry : kCdMenu)
        captions << QString::fromLatin1(entry.caption);
    const int picked = e.ui().popupMenu(captions);
    if (picked < 0 || picked >= captions.size())
        return;
    if (kCdMenu[picked].command)
        doCdCommand(e, kCdMenu[picked].command);
    else
        askForTrack(e);
}

void registerMediaCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    add("MCI.MIDI.PLAY", [](RunContext& run) {
        MacroEngine& e = run.engine;
        mediaOf(e).midiFile = core::ResolvePath(e.session().home, run.param(kFileFrom));
        playFile(e, QStringLiteral("sequencer"), QStringLiteral("midi"), mediaOf(e).midiFile);
    });
    add("MCI.WAVE.PLAY", [](RunContext& run) {
        MacroEngine& e = run.engine;
        mediaOf(e).waveFile = core::ResolvePath(e.session().home, run.param(kFileFrom));
        playFile(e, QStringLiteral("waveaudio"), QStringLiteral("sound"), mediaOf(e).waveFile);
    });
    add("MCI.CD.TRACK", [](RunContext& run) { cd::playTrack(run.engine, run.numberOrVariable(kTrackFrom)); });
    for (const CdCommand& command : kCdCommands)
        add(command.name, [action = command.action](RunContext& run) { action(run.engine); });
    add("MCI.CD.COUNTER", [](RunContext& run) {
        engine::MediaState& media = mediaOf(run.engine);
        media.counterRequest = 1 - media.counterRequest;
        if (media.counterChanged)
            media.counterChanged();
    });
    add("MCI.CD.INFO", [](RunContext& run) {
        MacroEngine& e = run.engine;
        e.setClip(cd::informationText(e));
        // The clipboard view runs next, before whatever follows in the macro.
        const qsizetype close = engine::commandEnd(run.restText);
        run.restText = QStringLiteral("}{/CLIP.TXT.VIEW}") + run.restText.mid(close + 1);
    });
    for (const VolumeStart& start : kVolumeStarts)
        add(start.name, [parameter = QString::fromLatin1(start.parameter)](RunContext& run) {
            run.engine.startAddOn(core::AddOn::VolumeControl, parameter);
        });

    add("VAR.<.MCI", [](RunContext& run) {
        MacroEngine& e = run.engine;
        switch (engine::wholeInt(engine::lenientNumber(run.param(kModFrom)))) {
        case 0: e.currentVariable() = static_cast<float>(cd::currentTrack(e)); break;
        case 1: e.currentVariable() = static_cast<float>(cd::numberOfTracks(e)); break;
        case 2: e.currentVariable() = cd::playing(e) ? -1.0f : 0.0f; break;
        default: break;
        }
    });
    add("ME.POP.CD", [](RunContext& run) {
        run.skipActivation = true;
        showCdMenu(run);
    });
}

void cdDisplayCheck(MacroEngine& engine)
{
    engine::MediaState& media = mediaOf(engine);
    if (media.counterRequest == 1) {
        if (cd::playing(engine))
            media.cdDisplay = true;
        else
            media.counterRequest = 0;
    }
    if (media.counterRequest == 0 && media.cdDisplay)
        media.cdDisplay = false;
}

std::optional<CdCaption> cdDisplayCaption(MacroEngine& engine)
{
    if (!mediaOf(engine).cdDisplay)
        return std::nullopt;
    const QString position = cd::position(engine);  // tt:mm:ss:ff
    CdCaption caption;
    caption.text = QStringLiteral("Track: ") + position.left(2) + QStringLiteral(" - Time: ") + position.mid(3, 5);
    // The seconds change when the frames (75 a second) come round.
    bool ok = false;
    const int frames = position.mid(9, 2).toInt(&ok);
    if (ok && frames >= 0 && frames < 75)
        caption.nextChangeMs = (75 - frames) * 1000 / 75 + 1;
    return caption;
}

}  // namespace commands
