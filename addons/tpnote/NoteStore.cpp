/*
 * Maps a note key to its file under the home folder and reads or writes it. Text in memory has LF
 * line ends; the file on disk has CR LF.
 */
#include "tpnote/NoteStore.h"

#include "core/Paths.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace tpnote {

QString notePath(const QString& home, const NoteKey& key)
{
    // Numbers count from 1 and are zero-padded: profile 0, button 12 gives "p01-b013.txt".
    const QString name = key ? QStringLiteral("p%1-b%2.txt").arg(key->profile + 1, 2, 10, QLatin1Char('0')).arg(key->button + 1, 3, 10, QLatin1Char('0'))
                             : QStringLiteral("general.txt");
    return core::ResolvePath(home, QStringLiteral("Profiles/Notes/") + name);
}

Note readNote(const QString& home, const NoteKey& key, qint64 maxBytes)
{
    Note note;
    const QString path = notePath(home, key);
    const QFileInfo info(path);
    if (!info.exists())
        return note;
    // An oversized file is reported without being read, so it never reaches the editor.
    if (info.size() > maxBytes) {
        note.status = Note::Status::TooLarge;
        return note;
    }
    core::FileError error;
    QString text = core::readTextFile(path, &error);
    if (error.isError()) {
        note.status = Note::Status::Unreadable;
        note.detail = error.description;
        return note;
    }
    // CR LF is replaced first. Replacing a lone CR first would turn each CR LF into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    note.status = Note::Status::Read;
    note.text = text;
    return note;
}

bool writeNote(const QString& home, const NoteKey& key, const QString& text, core::FileError* error)
{
    const QString path = notePath(home, key);
    // An empty note deletes its file, and a file that does not exist already counts as done.
    if (text.isEmpty()) {
        if (!QFileInfo::exists(path) || QFile::remove(path))
            return true;
        if (error)
            *error = core::FileError::fromErrno(EACCES);
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = core::FileError::fromErrno(errno ? errno : EACCES);
        return false;
    }
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return core::writeTextFile(path, crlf, error);
}

}  // namespace tpnote
