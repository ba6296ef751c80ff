#pragma once
// Passes every command string on to a media control and keeps it with its answer, in
// order: what the dry run reports.
#include "platform/MediaControl.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace platform::media {

class MediaRecorder : public MediaControl {
public:
    explicit MediaRecorder(std::shared_ptr<MediaControl> device) : device_(std::move(device)) {}

    MediaReply send(const QString& command) override
    {
        MediaReply reply = device_->send(command);
        sent_.emplace_back(command, reply.answer);
        return reply;
    }
    // Each string sent and its answer.
    const std::vector<std::pair<QString, QString>>& sent() const { return sent_; }

private:
    std::shared_ptr<MediaControl> device_;
    std::vector<std::pair<QString, QString>> sent_;
};

}  // namespace platform::media
