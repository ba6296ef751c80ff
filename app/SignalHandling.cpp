#include "app/SignalHandling.h"

#include "platform/x11/X11EmergencyRelease.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

namespace app {

namespace {

std::atomic<int> received{0};
int pipeFds[2] = {-1, -1};

// The clean way out did not finish in time (a blocking call, a loop that does not look
// at the signal): release what we hold and end with the signal's exit status.
void onDeadline(int)
{
    platform::x11::emergencyRelease();
    ::_exit(exitCodeOf(received.load()));
}

void armDeadline()
{
    struct sigaction action {};
    action.sa_handler = onDeadline;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    itimerval deadline{};
    deadline.it_value.tv_sec = kCleanEndDeadlineMs / 1000;
    deadline.it_value.tv_usec = (kCleanEndDeadlineMs % 1000) * 1000;
    setitimer(ITIMER_REAL, &deadline, nullptr);
}

void onSignal(int signal)
{
    const int savedErrno = errno;
    int expected = 0;
    if (!received.compare_exchange_strong(expected, signal)) {
        // Asked twice: the clean way hangs or takes too long. Release what we hold on the
        // spare connection and let the signal end us.
        platform::x11::emergencyRelease();
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        errno = savedErrno;
        return;
    }
    armDeadline();
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

void installTerminationHandlers()
{
    if (pipeFds[0] >= 0)
        return;
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        pipeFds[0] = pipeFds[1] = -1;
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

int terminationSignal() { return received.load(); }

void watchTermination(QObject* owner, std::function<void(int)> onTermination)
{
    if (pipeFds[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, owner);
    auto handle = [notifier, onTermination = std::move(onTermination)] {
        if (!notifier->isEnabled())
            return;
        char bytes[16];
        while (::read(pipeFds[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);  // once is enough
        onTermination(received.load());
    };
    QObject::connect(notifier, &QSocketNotifier::activated, owner, handle);
    // A signal that came before the watch began (during start-up) counts too.
    if (received.load())
        QTimer::singleShot(0, owner, handle);
}

int exitCodeOf(int signal) { return 128 + signal; }

void endEveryLoop(QObject* owner, int returnCode)
{
    // exit() ends every event loop running now, modal dialogs' included; a dialog that
    // the unwinding code opens next would start a new one, so keep ending them.
    QCoreApplication::exit(returnCode);
    auto* again = new QTimer(owner);
    QObject::connect(again, &QTimer::timeout, owner, [returnCode] { QCoreApplication::exit(returnCode); });
    again->start(20);
}

}  // namespace app
