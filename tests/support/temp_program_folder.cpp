#include "support/temp_program_folder.h"

#include "core/program_folder.h"
#include "core/settings_store.h"

#include <QDir>
#include <QFile>

namespace sq::test {

TempProgramFolder::TempProgramFolder() = default;

void TempProgramFolder::make_current()
{
    if (!made_current_)
        previous_folder_ = program_folder();
    made_current_ = true;
    set_program_folder(dir_.path());
}

TempProgramFolder::~TempProgramFolder()
{
    if (made_current_)
        set_program_folder(previous_folder_);
    // The settings the program loaded from this folder are written there no more: a later
    // test of the same program must not write into a folder that is gone.
    SettingsStore& store = settings_store();
    if (store.file_path().startsWith(path() + QLatin1Char('/')))
        store.set_file_path({});
}

void TempProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString target = file(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

QByteArray TempProgramFolder::read(const QString& name) const
{
    return read_file(file(name));
}

void TempProgramFolder::copy_asset(const QString& name) const
{
    QFile::copy(asset_path(name), file(name));
}

QString asset_path(const QString& name)
{
    return QStringLiteral(SKYQUILL_SOURCE_DIR "/assets/") + name;
}

QString fixture_path(const QString& area, const QString& name)
{
    return QStringLiteral(SKYQUILL_SOURCE_DIR "/tests/%1/fixtures/%2").arg(area, name);
}

QByteArray read_file(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace sq::test
