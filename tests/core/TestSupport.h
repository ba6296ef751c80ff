#pragma once
// Small helpers for the core tests: temporary homes, files with exact bytes, and a
// notifier that records what the user would have seen.
#include "core/Notifier.h"
#include "core/Session.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testing_support {

struct RecordingNotifier : core::Notifier {
    struct Shown {
        Icon icon;
        QString title;
        QString text;
    };
    QList<Shown> shown;
    int beeps = 0;
    Answer nextAnswer = Answer::No;

    void message(Icon icon, const QString& title, const QString& text) override { shown.append({icon, title, text}); }
    Answer ask(Icon icon, const QString& title, const QString& text, Buttons) override
    {
        shown.append({icon, title, text});
        return nextAnswer;
    }
    void beep() override { ++beeps; }
};

// A home folder with a Profiles folder, removed afterwards.
struct TempHome {
    TempHome();
    QString path(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    void writeLines(const QString& relative, const QStringList& lines) const;  // UTF-8, CR LF
    QByteArray read(const QString& relative) const;

    QTemporaryDir dir;
    QString home;
};

// A session on a temporary home with a minimal two-language table.
struct TestSession {
    TestSession();
    TempHome home;
    RecordingNotifier notifier;
    core::Session session;
};

// Fills every field of the store with distinct values (all forms, line breaks, unicode).
void populateStore(core::Store& store);

// Runs fn in a child process that cannot write to root-owned folders (when we are root)
// and returns its exit status.
int runUnprivileged(const std::function<int()>& fn);

}  // namespace testing_support
