#pragma once
// The volume and mute switch of the sound server's default output, followed as they
// change (by us or anyone) and set on request. It waits for a sound server to appear
// and connects again after one went away; meanwhile it reports none.
#include <QObject>
#include <QString>

struct pa_threaded_mainloop;
struct pa_context;

namespace loudness {

class OutputVolume : public QObject {
    Q_OBJECT
public:
    explicit OutputVolume(QObject* parent = nullptr);
    ~OutputVolume() override;

    void setPercent(int percent);
    void setMuted(bool muted);

    static constexpr int kMaxPercent = 100;

signals:
    // The default output's description, volume (average of its channels) and mute.
    void changed(const QString& output, int percent, bool muted);
    // No sound server (yet), or it went away.
    void unavailable();

private:
    void connectToServer();
    void onContextState();
    void askServer();
    void askOutput(const char* name);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    int channels_ = 2;
};

}  // namespace loudness
