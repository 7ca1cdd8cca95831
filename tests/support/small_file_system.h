#pragma once
// A small file system of its own for one test (a tmpfs mounted on a temporary folder, as
// root): a program folder whose disk fills up, or that becomes read-only.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace sq::test {

class SmallFileSystem {
public:
    // Mounted on a temporary folder of its own, or on mount_point (an empty folder).
    explicit SmallFileSystem(qint64 size_bytes = 256 * 1024, const QString& mount_point = {});
    ~SmallFileSystem();

    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when mounted; otherwise why not (not root, mount refused).
    QString problem() const { return problem_; }
    QString path() const { return path_; }
    QString file(const QString& name) const { return path_ + QLatin1Char('/') + name; }

    // Fills the free room with one file until nothing more fits.
    bool fill_up();
    // Makes the whole file system read-only (root may not write either).
    bool make_read_only();

private:
    QTemporaryDir dir_;
    QString path_;
    QString problem_;
    bool mounted_ = false;
};

} // namespace sq::test
