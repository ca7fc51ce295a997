#include "image/param_file.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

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
    ASSERT_EQ(data.size(), 36864);
    EXPECT_EQ(0, memcmp(data.constData(), param.data(), param.size()));
    EXPECT_EQ(0, memcmp(data.constData() + 4096, image.data(), image.size()));

    // Read back, the file gives the same bytes.
    ParamBytes p2{};
    ImageBytes i2{};
    ASSERT_TRUE(readParamFile(path, p2, i2).ok);
    EXPECT_EQ(p2, param);
    EXPECT_EQ(i2, image);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).size() == 1) << "no temporary left behind";
}

TEST(ParamFile, ShortAndLongFilesFillWhatTheySupply)
{
    struct Case { int size; };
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
        signal(SIGXFSZ, SIG_IGN);
        rlimit lim{10000, 10000};
        setrlimit(RLIMIT_FSIZE, &lim);
        const FileResult r = writeParamFile(full, param, image);
        return r.ok ? 1 : (r.reason.isEmpty() ? 2 : 0);
    });
    EXPECT_EQ(fullRc, 0);
    EXPECT_EQ(readTestFile(full), old);

    // A folder the user may not write into (run as an unprivileged user, since root may write anywhere).
    QDir(dir.path()).mkdir("ro");
    const QString roDir = dir.filePath("ro");
    const QString ro = roDir + "/radio.dat";
    ASSERT_TRUE(writeTestFile(ro, old));
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    chmod(QFile::encodeName(roDir).constData(), 0555);
    chmod(QFile::encodeName(ro).constData(), 0644);
    const int roRc = inChild([&] {
        if (getuid() == 0) {
            const passwd *nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                return 3;
        }
        const FileResult r = writeParamFile(ro, param, image);
        return r.ok ? 1 : (r.reason.isEmpty() ? 2 : 0);
    });
    chmod(QFile::encodeName(roDir).constData(), 0755);
    EXPECT_EQ(roRc, 0);
    EXPECT_EQ(readTestFile(ro), old);
    EXPECT_EQ(QDir(roDir).entryList(QDir::Hidden | QDir::Files).size(), 1);
}
