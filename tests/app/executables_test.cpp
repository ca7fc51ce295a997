/*
 * Starts each built executable with Qt's offscreen platform. A run counts as good when the process
 * starts within 5 s and is still running after 1.5 s; it is then killed and reaped.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

// Both executables start and keep running headless with the files built beside them.
TEST(Executables, BothStartAndRun)
{
    for (const char *name : {"program", "program-zh"}) {
        SCOPED_TRACE(name);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(TEST_BIN_DIR "/") + name, {});
        ASSERT_TRUE(process.waitForStarted(5000));
        // waitForFinished returns false on timeout, so false means the program is still running.
        EXPECT_FALSE(process.waitForFinished(1500)) << "exited early with " << process.exitCode();
        process.kill();
        process.waitForFinished(5000);
    }
}
