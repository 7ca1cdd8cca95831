#pragma once
// A small file system of its own for one test (a tmpfs mounted on a temporary folder, as
// root): a program folder whose disk fills up, or that becomes read-only.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace sq::test {

class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 size_bytes = 256 * 1024);
    ~SmallFileSystem();

    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when mounted; otherwise why not (not root, mount refused).
    QString problem() const { return problem_; }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Fills the free room with one file until nothing more fits.
    bool fill_up();
    // Makes the whole file system read-only (root may not write either).
    bool make_read_only();

private:
    QTemporaryDir dir_;
    QString problem_;
    bool mounted_ = false;
};

} // namespace sq::test
