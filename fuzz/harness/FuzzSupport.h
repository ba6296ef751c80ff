#pragma once
// What every harness shares: the Qt application object, the input as the program decodes
// its text files, and a private home folder for readers that only take a path.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Creates the application object once (a QGuiApplication on the offscreen platform when
// gui is set, else a QCoreApplication) and keeps the locale and time zone fixed, so a
// finding reproduces on any machine.
void initApplication(bool gui = false);

QByteArray bytesOf(const uint8_t* data, size_t size);
// The input as a data file's text: UTF-8 when valid, else Windows-1252.
QString textOf(const uint8_t* data, size_t size);

// A home folder of our own (made once per process) holding the shipped data files in
// Profiles/; removed when the process ends.
const QString& home();
// Writes the bytes to a file below home() (folders made as needed); returns its path.
QString writeHomeFile(const QString& relativePath, const QByteArray& bytes);

// Splits the input at the first byte: a selector for the harness and the rest.
struct Split {
    uint8_t selector = 0;
    const uint8_t* data = nullptr;
    size_t size = 0;
};
Split splitFirstByte(const uint8_t* data, size_t size);

}  // namespace fuzz
