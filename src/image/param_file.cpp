#include "image/param_file.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int err)
{
    return err ? QString::fromLocal8Bit(std::strerror(err)) : QString();
}

FileResult failure(int err) { return {false, systemReason(err)}; }

// Reads up to len bytes; stops early only at the end of the file.
ssize_t readFully(int fd, uint8_t *dst, size_t len)
{
    size_t got = 0;
    while (got < len) {
        const ssize_t n = ::read(fd, dst + got, len - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += size_t(n);
    }
    return ssize_t(got);
}

bool writeFully(int fd, const uint8_t *src, size_t len)
{
    size_t put = 0;
    while (put < len) {
        const ssize_t n = ::write(fd, src + put, len - put);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        put += size_t(n);
    }
    return true;
}

} // namespace

FileResult readParamFile(const QString &path, ParamBytes &param, ImageBytes &image)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return failure(EISDIR);
    }
    // Read into scratch copies first, so a read error part-way leaves both blocks as they were.
    ParamBytes newParam = param;
    ImageBytes newImage = image;
    ssize_t n = readFully(fd, newParam.data(), newParam.size());
    if (n == ssize_t(newParam.size()))
        n = readFully(fd, newImage.data(), newImage.size());
    const int err = errno;
    ::close(fd);
    if (n < 0)
        return failure(err);
    param = newParam;
    image = newImage;
    return {true, {}};
}

FileResult writeParamFile(const QString &path, const ParamBytes &param, const ImageBytes &image)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    QByteArray tmpl = QFile::encodeName(info.absolutePath()) + "/." + QFile::encodeName(info.fileName())
        + ".XXXXXX";

    // An existing file keeps its permissions; a new one gets the usual ones.
    mode_t mode = 0666;
    struct stat st {};
    if (::stat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return failure(EISDIR);
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return failure(errno);
    bool ok = writeFully(fd, param.data(), param.size()) && writeFully(fd, image.data(), image.size())
        && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmpl.constData(), target.constData()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmpl.constData());
        return failure(err);
    }
    return {true, {}};
}
