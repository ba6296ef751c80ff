#pragma once
// What went wrong with a file, in the form the program's error box shows it:
// a description and an error number (the classic run-time numbers users know from
// the files' original platform, e.g. 53 "File not found").
#include <QString>

namespace core {

struct FileError {
    int number = 0;
    QString description;

    bool isError() const { return number != 0; }

    static FileError fileNotFound();
    static FileError inputPastEnd();
    static FileError badFormat(const QString& what);  // number 13, our own description
    // Failures of a macro command that the error box shows like file errors.
    static FileError invalidArgument();  // 5
    static FileError overflow();         // 6
    static FileError outOfMemory();      // 7
    static FileError subscriptOutOfRange();  // 9
    static FileError typeMismatch();     // 13
    static FileError fromErrno(int err);
    static FileError fromQFile(int qfileError, const QString& qtText);
};

// "description (number)" and, when a path is given, CR LF and the path.
QString errorBoxText(const FileError& error, const QString& path = QString());

// Title of the general error box.
inline const char* kErrorBoxTitle = "Error Message";

}  // namespace core
