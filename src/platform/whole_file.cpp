#include "whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brantel {

namespace {

QString tooLargeReason()
{
    return QCoreApplication::translate("WholeFile", "the file is too large");
}

#ifdef Q_OS_UNIX

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads until `size` bytes are in or the file ends early.
qint64 readFully(int fd, char* into, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, into + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? -1 : done;
        done += n;
    }
    return done;
}

bool writeFully(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += n;
    }
    return true;
}

QString siblingTempName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    return folder + u'.' + name + u'.'
           + QString::number(QRandomGenerator::global()->generate64(), 36) + u'~';
}

#endif

} // namespace

#ifdef Q_OS_UNIX

namespace {

enum class Oversize { Refuse, ReadStart };

FileReadResult readFile(const QString& path, qint64 limit, Oversize oversize)
{
    FileReadResult result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.reason = systemReason(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.reason = systemReason(errno);
    } else if (info.st_size > limit && oversize == Oversize::Refuse) {
        result.reason = tooLargeReason();
    } else {
        const qint64 size = std::min<qint64>(info.st_size, limit);
        result.bytes.resize(static_cast<qsizetype>(size));
        const qint64 got = readFully(fd, result.bytes.data(), size);
        if (got < 0) {
            result.reason = systemReason(errno);
            result.bytes.clear();
        } else {
            result.bytes.truncate(static_cast<qsizetype>(got)); // the file shrank meanwhile
            result.ok = true;
        }
    }
    ::close(fd);
    return result;
}

} // namespace

// No fsync: a rename over the old file keeps either the old or the new contents, and
// a sync per file would make a batch of thousands of pictures crawl.
FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes)
{
    FileWriteResult result{false, path, {}};
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tempName = QFile::encodeName(siblingTempName(path));
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        result.reason = systemReason(errno);
        return result;
    }
    const bool written = writeFully(fd, bytes);
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempName.constData());
        result.reason = systemReason(error);
        return result;
    }
    result.ok = true;
    return result;
}

#else

namespace {

enum class Oversize { Refuse, ReadStart };

FileReadResult readFile(const QString& path, qint64 limit, Oversize oversize)
{
    FileReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    if (file.size() > limit && oversize == Oversize::Refuse) {
        result.reason = tooLargeReason();
        return result;
    }
    result.bytes = file.read(limit);
    result.ok = file.error() == QFile::NoError;
    if (!result.ok)
        result.reason = file.errorString();
    return result;
}

} // namespace

FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes)
{
    FileWriteResult result{false, path, {}};
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size()
        && file.commit()) {
        result.ok = true;
    } else {
        result.reason = file.errorString();
    }
    return result;
}

#endif

FileReadResult readWholeFile(const QString& path, qint64 maxBytes)
{
    return readFile(path, maxBytes, Oversize::Refuse);
}

FileReadResult readFileStart(const QString& path, qint64 count)
{
    return readFile(path, count, Oversize::ReadStart);
}

} // namespace brantel
