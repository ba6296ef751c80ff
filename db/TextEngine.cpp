// A folder of delimited text files: every .txt and .csv file is a table, named as the
// file less its extension followed by "#txt" or "#csv".
#include "db/DelimitedText.h"
#include "db/Engine.h"

#include <QDir>
#include <QFileInfo>

namespace db {

namespace {

class TextTable : public Table {
public:
    qint64 count() const override { return text.count(); }
    QStringList fieldNames() const override { return text.fieldNames(); }
    bool read(qint64 row, std::vector<Value>& values, Error&) override
    {
        values = text.record(row);
        return true;
    }
    DelimitedText text;
};

class TextFolder : public Engine {
public:
    explicit TextFolder(QString folder) : folder_(std::move(folder)) {}
    QString name() const override { return QStringLiteral("Text"); }
    bool textFolder() const override { return true; }

    QStringList tableNames(Error&) override
    {
        QStringList names;
        const QFileInfoList files = QDir(folder_).entryInfoList({QStringLiteral("*.txt"), QStringLiteral("*.csv")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files)
            names << file.completeBaseName() + QLatin1Char('#') + file.suffix().toLower();
        return names;
    }

    // "name#txt" is name.txt, or name.csv when there is no name.txt; "name#csv" is
    // name.csv; a plain file name is that file. Only files of the folder are tables.
    std::shared_ptr<Table> open(const QString& wanted, Error& error) override
    {
        Error ignored;
        const QStringList tables = tableNames(ignored);
        QString found = findName(tables, wanted);
        if (found.isEmpty() && wanted.endsWith(QLatin1String("#txt"), Qt::CaseInsensitive))
            found = findName(tables, wanted.left(wanted.size() - 4) + QStringLiteral("#csv"));
        if (found.isEmpty()) {
            const qsizetype dot = wanted.lastIndexOf(QLatin1Char('.'));
            if (dot > 0)
                found = findName(tables, wanted.left(dot) + QLatin1Char('#') + wanted.mid(dot + 1));
        }
        if (found.isEmpty()) {
            error = tableNotFound(wanted);
            return nullptr;
        }
        const qsizetype hash = found.lastIndexOf(QLatin1Char('#'));
        const QString file = QDir(folder_).filePath(found.left(hash) + QLatin1Char('.') + found.mid(hash + 1));
        auto table = std::make_shared<TextTable>();
        if (!table->text.load(file, error))
            return nullptr;
        return table;
    }

private:
    QString folder_;
};

}  // namespace

std::shared_ptr<Engine> connectTextFolder(const QString& folder, Error& error)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        error = fileNotFound(folder);
        return nullptr;
    }
    if (!info.isDir()) {
        error = {QStringLiteral("\"%1\" is not a folder of text files.").arg(folder), kBadFormat};
        return nullptr;
    }
    return std::make_shared<TextFolder>(folder);
}

}  // namespace db
