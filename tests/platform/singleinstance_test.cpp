#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A guard name of the test's own, so that no test meets the program's guard or another test's.
QString GuardName(const char* test) {
    return QStringLiteral("KESTROVA.TEST.%1.%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(test));
}

TEST(SingleInstanceTest, ASecondStartIsRefusedAndTheFirstIsAskedToRestore) {
    platform::SingleInstance first(GuardName("second"));
    QSignalSpy restore(&first, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(first.TryAcquire());
    EXPECT_TRUE(first.IsHeld());

    platform::SingleInstance second(GuardName("second"));
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.IsHeld());
    ASSERT_TRUE(restore.wait(5000));
    EXPECT_EQ(restore.count(), 1);

    platform::SingleInstance other(GuardName("other"));  // another name is another guard
    EXPECT_TRUE(other.TryAcquire());
}

TEST(SingleInstanceTest, AReleasedGuardCanBeTakenAgain) {
    platform::SingleInstance first(GuardName("release"));
    ASSERT_TRUE(first.TryAcquire());
    first.Release();
    EXPECT_FALSE(first.IsHeld());

    platform::SingleInstance next(GuardName("release"));
    QSignalSpy restore(&next, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(next.TryAcquire());
    platform::SingleInstance third(GuardName("release"));
    EXPECT_FALSE(third.TryAcquire());
    EXPECT_TRUE(restore.wait(5000));
}

TEST(SingleInstanceTest, ALockAndSocketLeftByACrashedInstanceDoNotBlockTheNextStart) {
    platform::SingleInstance guard(GuardName("crash"));
    // The lock of a process that has ended, and a leftover file where the socket goes.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    const QString folder = guard.ServerPath().section(QLatin1Char('/'), 0, -2);
    QFile lock(folder + QLatin1Char('/') + guard.Name() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(child) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(guard.ServerPath());
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    QSignalSpy restore(&guard, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(guard.TryAcquire());
    platform::SingleInstance second(GuardName("crash"));
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_TRUE(restore.wait(5000));
}

}  // namespace
