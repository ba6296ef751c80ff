/*
 * Turns a key script into calls to SimDesktop::sendKeyEvent, in the order the words appear.
 * sendScript reads the leading sign of each word to choose a press, a release or both, and
 * keyOfName turns the rest of the word into a key number. A name keyOfName does not know throws
 * std::invalid_argument, so a mistyped script fails loudly.
 */
#include "SimTestSupport.h"

#include "platform/keys/VirtualKeys.h"

#include <QHash>
#include <QStringList>
#include <stdexcept>

namespace platform::sim {

namespace {

int keyOfName(const QString& name)
{
    static const QHash<QString, int> kNames{
        {"Shift", vk::Shift}, {"LShift", vk::LShift}, {"RShift", vk::RShift}, {"Ctrl", vk::Control},
        {"LCtrl", vk::LControl}, {"Alt", vk::Menu}, {"Back", vk::Back}, {"Del", vk::Delete},
        {"Enter", vk::Return}, {"Tab", vk::Tab}, {"Space", vk::Space}, {"Left", vk::Left},
        {"Right", vk::Right}, {"Home", vk::Home}, {"End", vk::End},
    };
    // "#65" gives 65; digits that do not parse give 0 through toInt.
    if (name.startsWith('#'))
        return name.mid(1).toInt();
    // A single letter is upper-cased first, so "q" and "Q" both send 'Q'.
    if (name.size() == 1 && name[0].isLetterOrNumber())
        return name[0].toUpper().unicode();
    if (!kNames.contains(name))
        throw std::invalid_argument("unknown key name in script: " + name.toStdString());
    return kNames.value(name);
}

}  // namespace

void sendScript(SimDesktop& desktop, const QString& script)
{
    for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
        // "+Shift" only presses and "-Shift" only releases; only a bare word gets both flags, and
        // only then is the whole word looked up.
        const bool press = !word.startsWith('-');
        const bool release = !word.startsWith('+');
        const int key = keyOfName(press && release ? word : word.mid(1));
        if (press)
            desktop.sendKeyEvent(key, true);
        if (release)
            desktop.sendKeyEvent(key, false);
    }
}

}  // namespace platform::sim
