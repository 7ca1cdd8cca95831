#pragma once
// A program folder of its own for one test: a temporary directory that becomes the program folder.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace sq::test {

class TempProgramFolder {
public:
    TempProgramFolder();
    // Makes this folder the program folder (and restores the old value on destruction).
    void make_current();
    ~TempProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    // Copies a shipped file of assets/ into the folder.
    void copy_asset(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_folder_;
    bool made_current_ = false;
};

// The full path of a shipped file in assets/.
QString asset_path(const QString& name);
// The full path of a test fixture in tests/<area>/fixtures/.
QString fixture_path(const QString& area, const QString& name);
QByteArray read_file(const QString& path);

} // namespace sq::test
