#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>

#include "platform/WindowActivation.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets XDG_ACTIVATION_TOKEN for one test (unset for an empty value) and puts it back afterwards.
class LaunchToken {
public:
    explicit LaunchToken(const QByteArray& token)
        : saved_(qgetenv(Variable)), had_(qEnvironmentVariableIsSet(Variable)) {
        if (token.isEmpty())
            qunsetenv(Variable);
        else
            qputenv(Variable, token);
    }
    ~LaunchToken() {
        if (had_)
            qputenv(Variable, saved_);
        else
            qunsetenv(Variable);
    }

private:
    static constexpr const char* Variable = platform::WindowActivation::TokenVariable;
    QByteArray saved_;
    bool had_;
};

// Writes `request` to the guard's socket as a later start of another version would.
void SendRaw(const platform::SingleInstance& guard, const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(guard.ServerPath());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(request);
    ASSERT_TRUE(socket.waitForBytesWritten(5000));
    socket.disconnectFromServer();
}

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
    EXPECT_EQ(restore.at(0).at(0).toByteArray(), QByteArray()) << "a start without an activation token";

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

TEST(SingleInstanceTest, TheLaunchersActivationTokenOfTheSecondStartReachesTheFirstWhenWellFormed) {
    platform::SingleInstance first(GuardName("token"));
    QSignalSpy restore(&first, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(first.TryAcquire());

    const struct {
        QByteArray launched;
        QByteArray handedOver;
    } cases[] = {
        {"kwin-4f2c9a1e", "kwin-4f2c9a1e"},
        {"gnome-shell/Kestrova/3192-5-host_TIME1234", "gnome-shell/Kestrova/3192-5-host_TIME1234"},
        {"two words", ""},
        {"line\nrestore", ""},
        {QByteArray(platform::WindowActivation::MaxTokenLength + 1, 'x'), ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launched.left(40).toStdString());
        const LaunchToken launched(c.launched);
        platform::SingleInstance second(GuardName("token"));
        EXPECT_FALSE(second.TryAcquire());
        ASSERT_TRUE(restore.wait(5000));
        EXPECT_EQ(restore.takeFirst().at(0).toByteArray(), c.handedOver);
        EXPECT_TRUE(restore.isEmpty()) << "one restore per start";
    }
}

TEST(SingleInstanceTest, TheRunningInstanceKeepsATokenOnlyForTheRestoreOfItsOwnConnection) {
    platform::SingleInstance first(GuardName("raw"));
    QSignalSpy restore(&first, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(first.TryAcquire());

    SendRaw(first, "activate abc\nrestore\n");
    ASSERT_TRUE(restore.wait(5000));
    EXPECT_EQ(restore.takeFirst().at(0).toByteArray(), "abc");

    SendRaw(first, "restore\n");  // an older start knows no activate line
    ASSERT_TRUE(restore.wait(5000));
    EXPECT_EQ(restore.takeFirst().at(0).toByteArray(), "") << "the last connection's token is not reused";

    SendRaw(first, "activate bad token\nhello\nrestore\n");
    ASSERT_TRUE(restore.wait(5000));
    EXPECT_EQ(restore.takeFirst().at(0).toByteArray(), "") << "a malformed token and unknown lines are ignored";
}

TEST(SingleInstanceTest, AConnectionThatSendsAnEndlessLineIsDroppedAndLaterStartsAreStillHeard) {
    platform::SingleInstance first(GuardName("flood"));
    QSignalSpy restore(&first, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(first.TryAcquire());

    QLocalSocket flood;
    flood.connectToServer(first.ServerPath());
    ASSERT_TRUE(flood.waitForConnected(5000));
    QSignalSpy hungUp(&flood, &QLocalSocket::disconnected);
    flood.write(QByteArray(64 * 1024, 'r'));
    EXPECT_TRUE(hungUp.wait(5000)) << "the running instance hangs up instead of buffering on";
    EXPECT_TRUE(restore.isEmpty());

    platform::SingleInstance second(GuardName("flood"));
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_TRUE(restore.wait(5000));
}

TEST(WindowActivationTest, TheTokenGoesToQtOnlyOnWaylandAndOnlyWhenWellFormed) {
    const struct {
        const char* platform;
        QByteArray token;
        bool handed;
    } cases[] = {
        {"wayland", "kwin-4f2c9a1e", true},
        {"wayland-egl", "kwin-4f2c9a1e", true},
        {"xcb", "kwin-4f2c9a1e", false},
        {"offscreen", "kwin-4f2c9a1e", false},
        {"wayland", "", false},
        {"wayland", "bad token", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.token.toStdString());
        const LaunchToken clean("");
        EXPECT_EQ(platform::WindowActivation::PrepareActivation(c.token, QString::fromLatin1(c.platform)), c.handed);
        EXPECT_EQ(qgetenv(platform::WindowActivation::TokenVariable), c.handed ? c.token : QByteArray());
        platform::WindowActivation::ForgetUnusedToken();
        EXPECT_FALSE(qEnvironmentVariableIsSet(platform::WindowActivation::TokenVariable));
    }
}

}  // namespace
