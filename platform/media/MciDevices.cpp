#include "platform/media/MciDevices.h"

#include <QRegularExpression>

namespace platform::media {

namespace {

const QString kCdDevice = QStringLiteral("cdaudio");

MediaReply failure(const char* why) { return {QString(), QString::fromLatin1(why)}; }
MediaReply unsupported() { return failure("unsupported"); }
MediaReply answer(const QString& text) { return {text, QString()}; }

bool is(const QStringList& words, std::initializer_list<const char*> expected)
{
    if (words.size() != static_cast<qsizetype>(expected.size()))
        return false;
    qsizetype i = 0;
    for (const char* word : expected)
        if (words[i++] != QLatin1String(word))
            return false;
    return true;
}

// The track number of "... track N"; 0 when it is none of the disc's.
int trackNumber(const DiscInfo& disc, const QString& word)
{
    bool ok = false;
    const int n = word.toInt(&ok);
    return ok && n >= 1 && n <= static_cast<int>(disc.tracks.size()) ? n : 0;
}

}  // namespace

MciDevices::MciDevices(std::unique_ptr<CdDrive> drive, PlayerFactory players)
    : drive_(std::move(drive)), players_(std::move(players))
{
}

MciDevices::~MciDevices()
{
    files_.clear();
    drive_->stop();
}

MediaReply MciDevices::send(const QString& command)
{
    const QString text = command.trimmed();
    QStringList words = text.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() >= 2 && words[0] == QLatin1String("open") && words[1].contains(QLatin1Char('!')))
        return openFile(text);
    // "wait" makes a command return when it is done, which every command here does.
    if (words.size() > 2 && words.last() == QLatin1String("wait"))
        words.removeLast();
    if (words.size() < 2)
        return unsupported();
    const QString device = words.takeAt(1);
    if (device == kCdDevice)
        return cdCommand(words);
    if (files_.count(device))
        return fileCommand(device, words);
    return failure("invalid device name");
}

MediaReply MciDevices::openFile(const QString& command)
{
    static const QRegularExpression form(QStringLiteral("^open\\s+([^!\\s]+)!(.+)\\s+alias\\s+(\\S+)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(command);
    if (!match.hasMatch())
        return unsupported();
    const QString alias = match.captured(3).toLower();
    if (alias == kCdDevice || files_.count(alias))
        return failure("the alias is in use");
    std::unique_ptr<FilePlayer> player = players_ ? players_(match.captured(1).toLower()) : nullptr;
    if (!player)
        return failure("unsupported device type");
    QString error;
    if (!player->load(match.captured(2).trimmed(), &error))
        return {QString(), error.isEmpty() ? QStringLiteral("the file cannot be played") : error};
    files_[alias] = std::move(player);
    return {};
}

MediaReply MciDevices::fileCommand(const QString& alias, const QStringList& words)
{
    FilePlayer& player = *files_.at(alias);
    if (is(words, {"play"}))
        player.play();
    else if (is(words, {"stop"}))
        player.stop();
    else if (is(words, {"close"}))
        files_.erase(alias);
    else
        return unsupported();
    return {};
}

std::optional<DiscInfo> MciDevices::disc(MediaReply* failureReply)
{
    std::optional<DiscInfo> info = drive_->disc();
    if (!info || info->tracks.empty()) {
        *failureReply = failure("there is no disc in the drive");
        return std::nullopt;
    }
    return info;
}

MediaReply MciDevices::cdCommand(const QStringList& words)
{
    if (is(words, {"close"})) {
        drive_->stop();
        paused_ = false;
        cdOpen_ = false;
        return {};
    }
    if (!drive_->present())
        return failure("there is no CD drive");
    if (is(words, {"open"})) {
        if (cdOpen_)
            return failure("the device is open already");
        drive_->refresh();
        cdOpen_ = true;
        format_ = TimeFormat::Msf;
        return {};
    }
    if (!cdOpen_)
        drive_->refresh();  // opened for this command alone
    const QString verb = words.value(0);
    const QStringList rest = words.mid(1);
    if (verb == QLatin1String("status"))
        return cdStatus(rest);
    if (verb == QLatin1String("set"))
        return cdSet(rest);
    if (verb == QLatin1String("play"))
        return cdPlay(rest);
    if (is(words, {"stop"}) || is(words, {"pause"})) {
        MediaReply reply;
        if (!disc(&reply))
            return reply;
        paused_ = verb == QLatin1String("pause") && (paused_ || drive_->playing());
        drive_->stop();
        return {};
    }
    return unsupported();
}

MediaReply MciDevices::cdStatus(const QStringList& what)
{
    if (is(what, {"mode"})) {
        if (drive_->doorOpen())
            return answer(QStringLiteral("open"));
        if (!drive_->disc())
            return answer(QStringLiteral("not ready"));
        if (drive_->playing())
            return answer(QStringLiteral("playing"));
        return answer(paused_ ? QStringLiteral("paused") : QStringLiteral("stopped"));
    }
    MediaReply reply;
    const std::optional<DiscInfo> info = disc(&reply);
    if (!info)
        return reply;
    if (is(what, {"number", "of", "tracks"}))
        return answer(QString::number(info->tracks.size()));
    if (is(what, {"current", "track"}))
        return answer(QString::number(trackAt(*info, drive_->position())));
    if (is(what, {"position"}))
        return answer(positionText(*info, drive_->position(), format()));
    if (is(what, {"length"}))
        return answer(lengthText(info->end() - info->tracks.front().start, format()));
    if (what.size() == 3 && what[1] == QLatin1String("track") &&
        (what[0] == QLatin1String("position") || what[0] == QLatin1String("length"))) {
        const int track = trackNumber(*info, what[2]);
        if (track == 0)
            return failure("the parameter is out of range");
        const DiscTrack& t = info->tracks[static_cast<size_t>(track) - 1];
        return answer(what[0] == QLatin1String("position") ? positionText(*info, t.start, format())
                                                            : lengthText(t.length, format()));
    }
    return unsupported();
}

MediaReply MciDevices::cdSet(const QStringList& words)
{
    if (words.size() == 3 && words[0] == QLatin1String("time") && words[1] == QLatin1String("format")) {
        const std::optional<TimeFormat> named = timeFormatNamed(words[2]);
        if (!named)
            return failure("unsupported time format");
        if (cdOpen_)
            format_ = *named;
        return {};
    }
    if (is(words, {"door", "open"}) || is(words, {"door", "closed"})) {
        drive_->stop();
        paused_ = false;
        if (!drive_->setDoor(words[1] == QLatin1String("open")))
            return failure("the drive cannot move its door");
        return {};
    }
    return unsupported();
}

MediaReply MciDevices::cdPlay(const QStringList& words)
{
    MediaReply reply;
    const std::optional<DiscInfo> info = disc(&reply);
    if (!info)
        return reply;
    int64_t from = drive_->position();
    if (words.size() == 2 && words[0] == QLatin1String("from")) {
        const std::optional<int64_t> asked = parsePosition(*info, words[1], format());
        if (!asked || *asked < info->tracks.front().start || *asked >= info->end())
            return failure("the parameter is out of range");
        from = *asked;
    } else if (!words.isEmpty()) {
        return unsupported();
    }
    if (!drive_->play(from, info->end()))
        return failure("the drive cannot play");
    if (!cdOpen_)
        format_ = TimeFormat::Msf;  // opened for the play, and it stays open
    cdOpen_ = true;
    paused_ = false;
    return {};
}

}  // namespace platform::media
