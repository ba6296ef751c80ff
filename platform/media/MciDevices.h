#pragma once
// The command-string interpreter: the "cdaudio" device on a CD drive and files opened on
// the "sequencer" and "waveaudio" devices under an alias. It understands the strings the
// media commands send, answers queries as text, and refuses anything else
// ("unsupported"). A failed string leaves every device as it was.
//
// Like the interface it stands in for, a command for the CD device while it is not open
// opens it for that command alone (with its default time format, msf) and closes it
// again; only "play" keeps it open.
#include "platform/MediaControl.h"
#include "platform/media/DiscTime.h"
#include "platform/media/MediaDevices.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace platform::media {

class MciDevices : public MediaControl {
public:
    // Makes a player for a device type ("sequencer", "waveaudio"); null for other types.
    using PlayerFactory = std::function<std::unique_ptr<FilePlayer>(const QString& type)>;

    MciDevices(std::unique_ptr<CdDrive> drive, PlayerFactory players);
    ~MciDevices() override;

    MediaReply send(const QString& command) override;

    CdDrive& drive() { return *drive_; }

private:
    MediaReply openFile(const QString& command);
    MediaReply fileCommand(const QString& alias, const QStringList& words);
    MediaReply cdCommand(const QStringList& words);
    MediaReply cdStatus(const QStringList& what);
    MediaReply cdPlay(const QStringList& words);
    MediaReply cdSet(const QStringList& words);
    TimeFormat format() const { return cdOpen_ ? format_ : TimeFormat::Msf; }
    // The disc, or why there is none.
    std::optional<DiscInfo> disc(MediaReply* failure);

    std::unique_ptr<CdDrive> drive_;
    PlayerFactory players_;
    bool cdOpen_ = false;
    TimeFormat format_ = TimeFormat::Msf;
    bool paused_ = false;
    std::map<QString, std::unique_ptr<FilePlayer>> files_;  // by alias (lower case)
};

}  // namespace platform::media
