/*
 * Tests readParamFile and writeParamFile, which keep the param block and the image block back to
 * back in one file. Reads are checked for short, long and unreadable files. Saves are checked for
 * a failure part-way, folder and file permissions, symbolic and hard links, a named pipe, and the
 * owner and mode of the replaced file. Tests that need another user fork through inChild and drop
 * to nobody with becomeUnprivileged, so the limits and the user change never reach the test
 * process; tests that need root skip themselves otherwise.
 */
#include "image/param_file.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Byte i is (i * 7 + seed) & 0xFF, so the contents repeat every 256 bytes and different seeds give
// different files of the same size.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + seed) & 0xFF);
    return b;
}

// Runs body in a child process (to change limits or the user without touching the test run);
// returns the child's exit code.
template <typename Body>
int inChild(Body body)
{
    const pid_t pid = fork();
    // The child ends with _exit, which skips atexit handlers and the flushing of stdio buffers
    // copied from the parent.
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // 99 marks a child that did not exit normally, such as one killed by a signal. It differs from
    // every code the bodies return, which run from 0 to 3.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// Drops to user nobody when running as root, so that file permissions apply; false when it cannot.
bool becomeUnprivileged()
{
    if (getuid() != 0)
        return true;
    const passwd *nobody = getpwnam("nobody");
    // The group is set before the user, because once the user id is no longer root the process may
    // not change its group. The result is false if nobody does not exist or either call fails.
    return nobody && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

const passwd *nobodyUser() { return getpwnam("nobody"); }

struct stat statOf(const QString &path)
{
    // lstat does not follow a link, so a link reports on itself. The struct starts zeroed and the
    // call's result is not checked.
    struct stat st {};
    lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

void setMode(const QString &path, mode_t mode) { chmod(QFile::encodeName(path).constData(), mode); }

} // namespace

TEST(ParamFile, WrittenFileIsBothBlocksBackToBack)
{
    QTemporaryDir dir;
    ParamBytes param;
    ImageBytes image;
    for (size_t i = 0; i < param.size(); ++i)
        param[i] = uint8_t(i);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(i * 3);
    const QString path = dir.filePath("radio.dat");
    ASSERT_TRUE(writeParamFile(path, param, image).ok);
    const QByteArray data = readTestFile(path);
    // The file holds 36864 bytes: the param block from offset 0 and the image from offset 4096.
    ASSERT_EQ(data.size(), 36864);
    EXPECT_EQ(0, memcmp(data.constData(), param.data(), param.size()));
    EXPECT_EQ(0, memcmp(data.constData() + 4096, image.data(), image.size()));

    // Read back, the file gives the same bytes.
    ParamBytes p2{};
    ImageBytes i2{};
    ASSERT_TRUE(readParamFile(path, p2, i2).ok);
    EXPECT_EQ(p2, param);
    EXPECT_EQ(i2, image);
    // QDir::Hidden also lists dot files, so a hidden temporary left behind by the save would be
    // counted.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).size() == 1) << "no temporary left behind";
}

TEST(ParamFile, ShortAndLongFilesFillWhatTheySupply)
{
    struct Case { int size; };
    // The sizes cover an empty file, exactly the param block, one image byte, one byte short of a
    // full file, and a file longer than 36864. Each byte the file holds replaces the 0xAA or 0xBB
    // fill at its place. Bytes past the file's end keep the fill, and bytes past 36864 are
    // ignored.
    for (int size : {0, 4096, 4097, 36863, 40000}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QByteArray data = pattern(size, 5);
        ASSERT_TRUE(writeTestFile(dir.filePath("f.dat"), data));
        ParamBytes param;
        param.fill(0xAA);
        ImageBytes image;
        image.fill(0xBB);
        ASSERT_TRUE(readParamFile(dir.filePath("f.dat"), param, image).ok);
        for (int i = 0; i < int(param.size()); ++i)
            ASSERT_EQ(param[i], i < size ? uint8_t(data[i]) : 0xAA) << i;
        for (int i = 0; i < int(image.size()); ++i)
            ASSERT_EQ(image[i], 4096 + i < size ? uint8_t(data[4096 + i]) : 0xBB) << i;
    }
}

TEST(ParamFile, UnreadableFileChangesNothingAndSaysWhy)
{
    QTemporaryDir dir;
    ParamBytes param;
    param.fill(1);
    ImageBytes image;
    image.fill(2);
    const FileResult missing = readParamFile(dir.filePath("none.dat"), param, image);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.reason.isEmpty());
    // A path naming a folder must fail too, and neither failing read may change the blocks.
    const FileResult folder = readParamFile(dir.path(), param, image);
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(param[0], 1);
    EXPECT_EQ(image[0], 2);
}

TEST(ParamFile, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    ParamBytes param;
    param.fill(0x11);
    ImageBytes image;
    image.fill(0x22);
    const QByteArray old = pattern(36864, 9);

    // A disk that fills up part-way: the write stops at 10,000 bytes.
    const QString full = dir.filePath("full.dat");
    ASSERT_TRUE(writeTestFile(full, old));
    const int fullRc = inChild([&] {
        // SIGXFSZ is ignored so that writing past RLIMIT_FSIZE returns an error instead of killing
        // the child. The limit of 10000 bytes stops the 36864-byte save part-way.
        signal(SIGXFSZ, SIG_IGN);
        rlimit lim{10000, 10000};
        setrlimit(RLIMIT_FSIZE, &lim);
        const FileResult r = writeParamFile(full, param, image);
        // Exit codes: 0 means it failed with a reason, 1 means it succeeded, 2 means it failed
        // without a reason, and 3 (in other bodies) means it could not drop to nobody.
        return r.ok ? 1 : (r.reason.isEmpty() ? 2 : 0);
    });
    EXPECT_EQ(fullRc, 0);
    EXPECT_EQ(readTestFile(full), old);

    // A folder the user may not write into (run as an unprivileged user, since root may write anywhere).
    QDir(dir.path()).mkdir("ro");
    const QString roDir = dir.filePath("ro");
    const QString ro = roDir + "/radio.dat";
    ASSERT_TRUE(writeTestFile(ro, old));
    // The outer folder at 0755 lets nobody pass through it. The inner folder at 0555 lets nobody
    // list it but not create or remove files in it.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    chmod(QFile::encodeName(roDir).constData(), 0555);
    chmod(QFile::encodeName(ro).constData(), 0644);
    const int roRc = inChild([&] {
        if (!becomeUnprivileged())
            return 3;
        const FileResult r = writeParamFile(ro, param, image);
        return r.ok ? 1 : (r.reason.isEmpty() ? 2 : 0);
    });
    // Write permission is given back so the folder's contents can be removed when the temporary
    // directory is deleted.
    chmod(QFile::encodeName(roDir).constData(), 0755);
    EXPECT_EQ(roRc, 0);
    EXPECT_EQ(readTestFile(ro), old);
    EXPECT_EQ(QDir(roDir).entryList(QDir::Hidden | QDir::Files).size(), 1);
}

TEST(ParamFile, SaveThroughALinkReplacesTheFileItPointsTo)
{
    struct Case { const char *link; const char *points; const char *file; };
    // Link targets are relative to the link's folder. The chain case first adds hop.dat pointing
    // to real.dat and then points the link at hop.dat.
    const Case cases[] = {
        {"link.dat", "real.dat", "real.dat"},                 // beside it
        {"link.dat", "sub/real.dat", "sub/real.dat"},         // into another folder
        {"link.dat", "missing.dat", "missing.dat"},           // dangling: the file is created
        {"link.dat", "hop.dat", "real.dat"},                  // a chain: hop.dat -> real.dat
    };
    ParamBytes param;
    param.fill(0x31);
    ImageBytes image;
    image.fill(0x32);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.points);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("sub");
        // Only the dangling case leaves the target file uncreated.
        if (QString(c.file) != "missing.dat") {
            ASSERT_TRUE(writeTestFile(dir.filePath(c.file), pattern(36864, 1)));
        }
        if (QString(c.points) == "hop.dat") {
            ASSERT_EQ(symlink("real.dat", QFile::encodeName(dir.filePath("hop.dat")).constData()), 0);
        }
        ASSERT_EQ(symlink(c.points, QFile::encodeName(dir.filePath(c.link)).constData()), 0);

        ASSERT_TRUE(writeParamFile(dir.filePath(c.link), param, image).ok);
        // After the save, the link must still resolve to the same absolute target, and that target
        // holds the new blocks.
        EXPECT_EQ(QFileInfo(dir.filePath(c.link)).symLinkTarget().toStdString(),
                  QFileInfo(dir.filePath(c.points)).absoluteFilePath().toStdString())
            << "the link is still a link to the same place";
        const QByteArray written = readTestFile(dir.filePath(c.file));
        ASSERT_EQ(written.size(), 36864);
        EXPECT_EQ(uint8_t(written[0]), 0x31);
        EXPECT_EQ(uint8_t(written[4096]), 0x32);
    }
}

TEST(ParamFile, ReplacedFileKeepsItsOwnerGroupAndMode)
{
    const passwd *nobody = nobodyUser();
    // Giving a file to nobody with chown needs a root run, and so does checking that a file stays
    // root's.
    if (getuid() != 0 || !nobody)
        GTEST_SKIP() << "needs root to give files away";
    ParamBytes param;
    param.fill(0x41);
    ImageBytes image;
    image.fill(0x42);
    QTemporaryDir dir;
    // The 0777 mode lets nobody create files in the folder in the second part.
    setMode(dir.path(), 0777);

    // Saved by root: the file stays nobody's, with its group and its narrow permissions.
    const QString given = dir.filePath("given.dat");
    ASSERT_TRUE(writeTestFile(given, pattern(36864, 2)));
    ASSERT_EQ(chown(QFile::encodeName(given).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    setMode(given, 0640);
    // Saved by root, given.dat must keep nobody as owner and group, and must keep its 0640 mode.
    ASSERT_TRUE(writeParamFile(given, param, image).ok);
    EXPECT_EQ(statOf(given).st_uid, nobody->pw_uid);
    EXPECT_EQ(statOf(given).st_gid, nobody->pw_gid);
    EXPECT_EQ(statOf(given).st_mode & 07777, 0640u);
    EXPECT_EQ(uint8_t(readTestFile(given)[0]), 0x41);

    // Saved by a user who may write root's file but not give a file to root: it stays root's.
    const QString shared = dir.filePath("shared.dat");
    ASSERT_TRUE(writeTestFile(shared, pattern(36864, 3)));
    setMode(shared, 0666);
    // nobody may write shared.dat through its 0666 mode but may not give a file to root. The saved
    // file must therefore still be owned by root and keep its mode.
    const int rc = inChild([&] {
        if (!becomeUnprivileged())
            return 3;
        return writeParamFile(shared, param, image).ok ? 0 : 1;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(statOf(shared).st_uid, 0u);
    EXPECT_EQ(statOf(shared).st_mode & 07777, 0666u);
    EXPECT_EQ(uint8_t(readTestFile(shared)[0]), 0x41);
    // Only given.dat and shared.dat may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).size(), 2) << "no temporary left behind";
}

TEST(ParamFile, FileInAFolderTheUserMayNotWriteIsWrittenInPlace)
{
    const passwd *nobody = nobodyUser();
    if (getuid() != 0 || !nobody)
        GTEST_SKIP() << "needs root to prepare a file for another user";
    ParamBytes param;
    param.fill(0x51);
    ImageBytes image;
    image.fill(0x52);
    QTemporaryDir dir;
    // The 0755 folder lets nobody reach ro. Once the file is given to nobody, ro is set to 0555,
    // so nobody may write the file but may not create a file beside it.
    setMode(dir.path(), 0755);
    QDir(dir.path()).mkdir("ro");
    const QString roDir = dir.filePath("ro");
    const QString file = roDir + "/radio.dat";
    ASSERT_TRUE(writeTestFile(file, pattern(40000, 4)));
    ASSERT_EQ(chown(QFile::encodeName(file).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    setMode(file, 0644);
    setMode(roDir, 0555);

    const int rc = inChild([&] {
        if (!becomeUnprivileged())
            return 3;
        return writeParamFile(file, param, image).ok ? 0 : 1;
    });
    EXPECT_EQ(rc, 0);
    const QByteArray written = readTestFile(file);
    // The old file held 40000 bytes. Writing in place must cut it to 36864, with the image's last
    // byte at 36863.
    ASSERT_EQ(written.size(), 36864) << "the longer old file is cut to size";
    EXPECT_EQ(uint8_t(written[0]), 0x51);
    EXPECT_EQ(uint8_t(written[36863]), 0x52);

    // A failure part-way is reported with the system's reason.
    const int fullRc = inChild([&] {
        if (!becomeUnprivileged())
            return 3;
        signal(SIGXFSZ, SIG_IGN);
        rlimit lim{10000, 10000};
        setrlimit(RLIMIT_FSIZE, &lim);
        const FileResult r = writeParamFile(file, param, image);
        return r.ok ? 1 : (r.reason.isEmpty() ? 2 : 0);
    });
    EXPECT_EQ(fullRc, 0);
    setMode(roDir, 0755);
    // After the failed in-place write, the folder still holds only radio.dat.
    EXPECT_EQ(QDir(roDir).entryList(QDir::Hidden | QDir::Files).size(), 1);
}

TEST(ParamFile, OtherHardLinksSeeTheSavedFile)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.dat");
    const QString b = dir.filePath("b.dat");
    ASSERT_TRUE(writeTestFile(a, pattern(36864, 5)));
    ASSERT_EQ(link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    ParamBytes param;
    param.fill(0x61);
    ImageBytes image;
    image.fill(0x62);
    ASSERT_TRUE(writeParamFile(a, param, image).ok);
    // The same inode and a link count of 2 show the file was rewritten where it is, not replaced
    // by a new file, so b.dat sees the new bytes.
    EXPECT_EQ(statOf(a).st_ino, statOf(b).st_ino);
    EXPECT_EQ(statOf(b).st_nlink, 2u);
    EXPECT_EQ(readTestFile(b), readTestFile(a));
    EXPECT_EQ(uint8_t(readTestFile(b)[4096]), 0x62);

    // A named pipe is written where it is too; one that nobody reads is refused, not waited on.
    const QString pipe = dir.filePath("pipe.dat");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // With no reader, the save must return an error with a reason rather than wait, and the pipe
    // must remain a pipe.
    const FileResult r = writeParamFile(pipe, param, image);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.isEmpty());
    EXPECT_TRUE(S_ISFIFO(statOf(pipe).st_mode));
}

TEST(ParamFile, FileTheUserMayNotWriteIsRefusedEvenInAWritableFolder)
{
    if (getuid() != 0 || !nobodyUser())
        GTEST_SKIP() << "needs root to prepare a file for another user";
    QTemporaryDir dir;
    setMode(dir.path(), 0777);
    const QString file = dir.filePath("locked.dat");
    const QByteArray old = pattern(36864, 6);
    ASSERT_TRUE(writeTestFile(file, old));
    // Root's file at 0644 cannot be written by nobody, though the 0777 folder would let nobody
    // create a file beside it. The save must be refused, leaving the content and the owner
    // unchanged.
    setMode(file, 0644);
    const int rc = inChild([&] {
        if (!becomeUnprivileged())
            return 3;
        ParamBytes param{};
        ImageBytes image{};
        const FileResult r = writeParamFile(file, param, image);
        return r.ok ? 1 : (r.reason.isEmpty() ? 2 : 0);
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(readTestFile(file), old);
    EXPECT_EQ(statOf(file).st_uid, 0u);
}
