#include "image/param_file.h"

#include <QFileInfo>

#include <algorithm>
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

namespace {

// Where a save ends up: the file a symbolic link (or a chain of them) points to, so the link stays
// a link. A dangling link names the file to create. Empty with errno set when the chain loops.
QByteArray resolveLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray target(st.st_size > 0 ? st.st_size + 1 : 4096, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return path;
        target.truncate(n);
        if (!target.startsWith('/'))
            target = path.left(path.lastIndexOf('/') + 1) + target;
        path = target;
    }
    errno = ELOOP;
    return {};
}

bool writeBlocks(int fd, const ParamBytes &param, const ImageBytes &image)
{
    return writeFully(fd, param.data(), param.size()) && writeFully(fd, image.data(), image.size());
}

// The plain way: the existing file is rewritten where it is. Used where a replacement cannot keep
// what the user has (a hard link, a device) or cannot be made (a folder the user may not write
// into). The blocks are written over the old bytes before the length is cut, so an existing file of
// the usual size needs no new room on the disk.
FileResult writeInPlace(const QByteArray &target, const ParamBytes &param, const ImageBytes &image)
{
    // Not blocking in the open: a pipe nobody reads is refused rather than hanging the program.
    const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool ok = writeBlocks(fd, param, image)
        && (!regular || (::ftruncate(fd, off_t(param.size() + image.size())) == 0 && ::fsync(fd) == 0));
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    return ok ? FileResult{true, {}} : failure(err);
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileResult writeParamFile(const QString &path, const ParamBytes &param, const ImageBytes &image)
{
    const QByteArray target = resolveLinks(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
    if (target.isEmpty())
        return failure(errno);
    const QByteArray folder = target.left(std::max<qsizetype>(1, target.lastIndexOf('/')));

    struct stat st {};
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return failure(EISDIR);
        // A file the user may not write stays as it is, although its folder would let us replace it.
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return failure(errno);
        // Other names of the same file, and devices, see the new bytes only if the file itself is rewritten.
        if (!S_ISREG(st.st_mode) || st.st_nlink > 1)
            return writeInPlace(target, param, image);
    }

    QByteArray tmpl = folder + "/." + target.mid(target.lastIndexOf('/') + 1) + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        // No room for a second file in the folder (typically no right to write into it): the file
        // itself may still be writable.
        const int err = errno;
        return exists ? writeInPlace(target, param, image) : failure(err);
    }

    mode_t mode = 0666;
    if (exists) {
        // The replacement takes the old file's owner and group; where the system does not let us
        // (the file belongs to someone else), only rewriting the file itself keeps them.
        (void)::fchown(fd, st.st_uid, st.st_gid);
        struct stat made {};
        if (::fstat(fd, &made) != 0 || made.st_uid != st.st_uid || made.st_gid != st.st_gid) {
            ::close(fd);
            ::unlink(tmpl.constData());
            return writeInPlace(target, param, image);
        }
        // Set after the owner, whose change clears the set-id bits.
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    bool ok = writeBlocks(fd, param, image) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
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
    syncFolder(folder);
    return {true, {}};
}
