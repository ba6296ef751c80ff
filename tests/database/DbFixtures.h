#pragma once
// Small real databases for the tests, written into a temporary folder: a SQLite file,
// a folder of delimited text files and an .xls workbook, all holding the same people.
#include <QString>
#include <QTemporaryDir>

struct DbFixtures {
    DbFixtures();
    QString path(const QString& name) const { return dir.filePath(name); }

    // people.db: table "people" (name, city, age, born, note) of the people below and
    // an empty table "empty"; note is null for the first person.
    QString sqlite() const { return path(QStringLiteral("people.db")); }
    // texts/: people.csv (UTF-8 with BOM, quotes, a line break inside quotes),
    // semi.txt (semicolons, Windows-1252), tabs.txt (tabs), ragged.csv (short and long rows).
    QString textFolder() const { return path(QStringLiteral("texts")); }
    // people.xls: sheets "People" (as above, born as dates) and "Prices".
    QString workbook() const { return path(QStringLiteral("people.xls")); }

    QTemporaryDir dir;
};

// Writes a SQLite database with the statements given (through Qt SQL, writable).
void writeSqlite(const QString& path, const QStringList& statements);
// Writes bytes to a file.
void writeBytes(const QString& path, const QByteArray& bytes);
