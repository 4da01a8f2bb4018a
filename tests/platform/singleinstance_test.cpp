/*
 * Exercises the single-instance guard and the window-activation helpers that it passes launch
 * tokens to. A guard's TryAcquire either takes the named guard and serves a local socket at
 * ServerPath, or finds it held and sends the holder the kind of request that SendRaw writes by
 * hand. That request is optional activate and startup-id lines followed by a restore line, after
 * which the holder emits restoreRequested with the activation token and the startup id. Every
 * guard name carries the process id and a test label, and each result is awaited through
 * QSignalSpy because the holder answers from the event loop. The WindowActivation tests cover the
 * pure helpers: reading tokens from the environment, handing a token to Qt, parsing the user time
 * and building startup-notification messages.
 */
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>
#include <QWindow>

#include "platform/WindowActivation.h"

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one test (unset for an empty value) and puts it back afterwards.
class EnvironmentVariable {
public:
    // Saves the old value and whether the variable was set at all before changing anything, so the
    // destructor can restore exactly the earlier state.
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), saved_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        // An empty value removes the variable rather than setting it to the empty string, so this
        // class cannot express a variable that is set but empty.
        if (value.isEmpty())
            qunsetenv(name_);
        else
            qputenv(name_, value);
    }
    // If the variable existed before, its saved bytes are put back; otherwise whatever the test
    // left behind is removed.
    ~EnvironmentVariable() {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray saved_;
    // had_ separates a variable that was unset from one that was set to empty, which saved_ alone
    // cannot do because both read as empty.
    bool had_;
};

// XDG_ACTIVATION_TOKEN for one test.
class LaunchToken : public EnvironmentVariable {
public:
    // An empty token unsets the activation-token variable for the lifetime of this object.
    explicit LaunchToken(const QByteArray& token)
        : EnvironmentVariable(platform::WindowActivation::TokenVariable, token) {}
};

// Writes `request` to the guard's socket as a later start of another version would.
void SendRaw(const platform::SingleInstance& guard, const QByteArray& request) {
    // Going around TryAcquire lets a test control every byte the holder receives, including
    // malformed and unknown lines; a failed ASSERT here returns only from this helper, so callers
    // still check the signal themselves.
    QLocalSocket socket;
    socket.connectToServer(guard.ServerPath());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(request);
    ASSERT_TRUE(socket.waitForBytesWritten(5000));
    // The disconnect comes only after the bytes have been flushed, so the whole request has left
    // this process before the connection closes.
    socket.disconnectFromServer();
}

// A guard name of the test's own, so that no test meets the program's guard or another test's.
QString GuardName(const char* test) {
    // For example, process id 4321 and the label "second" produce a name ending in ".4321.second";
    // the process id keeps test binaries that run in parallel apart.
    return QStringLiteral("KESTROVA.TEST.%1.%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(test));
}

TEST(SingleInstanceTest, ASecondStartIsRefusedAndTheFirstIsAskedToRestore) {
    platform::SingleInstance first(GuardName("second"));
    QSignalSpy restore(&first, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(first.TryAcquire());
    EXPECT_TRUE(first.IsHeld());

    platform::SingleInstance second(GuardName("second"));
    // The refused guard has already sent its request; the restore is awaited below because the
    // holder handles it in the event loop that wait() runs.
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
    // Release has to free the guard fully, because a new object with the same name must succeed in
    // taking it immediately afterwards.
    first.Release();
    EXPECT_FALSE(first.IsHeld());

    platform::SingleInstance next(GuardName("release"));
    QSignalSpy restore(&next, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(next.TryAcquire());
    // third can only reach next's spy if next is now the live holder.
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
    // The lock file goes in the socket's folder, which is ServerPath without its last segment: for
    // example, /run/x/NAME gives /run/x.
    const QString folder = guard.ServerPath().section(QLatin1Char('/'), 0, -2);
    QFile lock(folder + QLatin1Char('/') + guard.Name() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock holds the dead pid, this application's name and this host's name, one per line, so
    // it differs from a live holder's lock only in its process.
    lock.write(QByteArray::number(child) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    // An empty regular file at the socket path stands for a socket left behind; TryAcquire has to
    // get past it in order to listen.
    QFile socket(guard.ServerPath());
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    QSignalSpy restore(&guard, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(guard.TryAcquire());
    platform::SingleInstance second(GuardName("crash"));
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_TRUE(restore.wait(5000));
}

TEST(SingleInstanceTest, TheLaunchTokensOfTheSecondStartReachTheFirstWhenWellFormed) {
    platform::SingleInstance first(GuardName("token"));
    QSignalSpy restore(&first, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(first.TryAcquire());

    // One byte over the limit, and the expected result shows that such a token is dropped rather
    // than cut down to size.
    const QByteArray tooLong(platform::WindowActivation::MaxTokenLength + 1, 'x');
    const struct {
        platform::LaunchTokens launched;
        QByteArray token, startupId;  // as handed over
    } cases[] = {
        {{"kwin-4f2c9a1e", ""}, "kwin-4f2c9a1e", ""},
        {{"", "kestrova-1-host_TIME1234"}, "", "kestrova-1-host_TIME1234"},
        {{"gnome-shell/Kestrova/3192-5_TIME77", "gnome-shell/Kestrova/3192-5_TIME77"},
         "gnome-shell/Kestrova/3192-5_TIME77",
         "gnome-shell/Kestrova/3192-5_TIME77"},
        {{"two words", "line\nrestore"}, "", ""},
        {{tooLong, tooLong}, "", ""},
        {{"", ""}, "", ""},
    };
    // A new second guard for each case means each start sends exactly one request; takeFirst
    // consumes that emission so the isEmpty check sees only extra ones, such as a restore smuggled
    // in through "line\nrestore".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launched.ActivationToken.left(40).toStdString());
        platform::SingleInstance second(GuardName("token"));
        second.SetLaunchTokens(c.launched);
        EXPECT_FALSE(second.TryAcquire());
        ASSERT_TRUE(restore.wait(5000));
        const QList<QVariant> handedOver = restore.takeFirst();
        EXPECT_EQ(handedOver.at(0).toByteArray(), c.token);
        EXPECT_EQ(handedOver.at(1).toByteArray(), c.startupId);
        EXPECT_TRUE(restore.isEmpty()) << "one restore per start";
    }
}

TEST(SingleInstanceTest, TheRunningInstanceKeepsATokenOnlyForTheRestoreOfItsOwnConnection) {
    platform::SingleInstance first(GuardName("raw"));
    QSignalSpy restore(&first, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(first.TryAcquire());

    // This connection carries its own tokens, and the holder passes them only with the restore
    // sent on the same connection.
    SendRaw(first, "activate abc\nstartup-id def_TIME9\nrestore\n");
    ASSERT_TRUE(restore.wait(5000));
    const QList<QVariant> tokens = restore.takeFirst();
    EXPECT_EQ(tokens.at(0).toByteArray(), "abc");
    EXPECT_EQ(tokens.at(1).toByteArray(), "def_TIME9");

    SendRaw(first, "restore\n");  // an older start knows no activate line
    ASSERT_TRUE(restore.wait(5000));
    EXPECT_EQ(restore.first().at(0).toByteArray(), "") << "the last connection's token is not reused";
    EXPECT_EQ(restore.takeFirst().at(1).toByteArray(), "");

    // The first activate line is valid and the second contains a space; the expected empty token
    // shows that the malformed later line leaves no token at all, rather than the earlier "abc".
    SendRaw(first, "activate abc\nactivate bad token\nhello\nrestore\n");
    ASSERT_TRUE(restore.wait(5000));
    EXPECT_EQ(restore.takeFirst().at(0).toByteArray(), "") << "a malformed token is dropped, unknown lines are ignored";
}

TEST(SingleInstanceTest, AConnectionThatSendsAnEndlessLineIsDroppedAndLaterStartsAreStillHeard) {
    platform::SingleInstance first(GuardName("flood"));
    QSignalSpy restore(&first, &platform::SingleInstance::restoreRequested);
    ASSERT_TRUE(first.TryAcquire());

    QLocalSocket flood;
    flood.connectToServer(first.ServerPath());
    ASSERT_TRUE(flood.waitForConnected(5000));
    QSignalSpy hungUp(&flood, &QLocalSocket::disconnected);
    // 65536 bytes with no newline, so no line ever completes.
    flood.write(QByteArray(64 * 1024, 'r'));
    EXPECT_TRUE(hungUp.wait(5000)) << "the running instance hangs up instead of buffering on";
    // No restore may come from the partial data.
    EXPECT_TRUE(restore.isEmpty());

    // After dropping the flooding connection, the holder must still accept and answer new ones.
    platform::SingleInstance second(GuardName("flood"));
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_TRUE(restore.wait(5000));
}

TEST(WindowActivationTest, TheLaunchTokensAreReadFromTheEnvironmentWhenWellFormed) {
    const struct {
        QByteArray token, startupId;
        platform::LaunchTokens read;
    } cases[] = {
        {"kwin-4f2c9a1e", "id_TIME5", {"kwin-4f2c9a1e", "id_TIME5"}},
        {"", "", {"", ""}},
        {"two words", "tab\tin", {"", ""}},
        {QByteArray(platform::WindowActivation::MaxTokenLength, 'k'),
         "\x7f",
         {QByteArray(platform::WindowActivation::MaxTokenLength, 'k'), ""}},
    };
    // A tab, DEL or space makes a value ill-formed, and that value alone reads back empty while
    // the other is kept; a token of exactly MaxTokenLength is accepted, the boundary next to the
    // over-long case above.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token.left(20).toStdString());
        // Both variables are set for one case only and restored when it ends, so no case leaks
        // into the next case or into other tests.
        const LaunchToken token(c.token);
        const EnvironmentVariable startupId(platform::WindowActivation::StartupIdVariable, c.startupId);
        const platform::LaunchTokens read = platform::WindowActivation::TokensFromEnvironment();
        EXPECT_EQ(read.ActivationToken, c.read.ActivationToken);
        EXPECT_EQ(read.StartupId, c.read.StartupId);
    }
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
        // clean removes any outer token for this case and restores it afterwards, so each
        // PrepareActivation call starts with the variable absent.
        const LaunchToken clean("");
        // The token is exported only for the wayland and wayland-egl platform names, and only when
        // it is non-empty and well formed.
        EXPECT_EQ(platform::WindowActivation::PrepareActivation(c.token, QString::fromLatin1(c.platform)), c.handed);
        EXPECT_EQ(qgetenv(platform::WindowActivation::TokenVariable), c.handed ? c.token : QByteArray());
        // ForgetUnusedToken leaves the variable unset whether or not PrepareActivation exported
        // it.
        platform::WindowActivation::ForgetUnusedToken();
        EXPECT_FALSE(qEnvironmentVariableIsSet(platform::WindowActivation::TokenVariable));
    }
}

TEST(WindowActivationTest, TheUserTimeComesFromTheStartupIdsTimeSuffix) {
    const struct {
        const char* id;
        std::optional<quint32> time;
    } cases[] = {
        {"gnome-shell-1234-host-kestrova-1_TIME56789", 56789u},
        {"kwin_TIME0", 0u},
        {"a_TIME1_TIME2", 2u},
        {"no-time", std::nullopt},
        {"_TIME", std::nullopt},
        {"x_TIME12ab", std::nullopt},
        {"x_TIME99999999999", std::nullopt},
        {"x_TIME-5", std::nullopt},
    };
    // The time is the digits after the last _TIME, so a_TIME1_TIME2 gives 2; no digits, a
    // non-digit, a minus sign or a value too large for 32 bits gives no time at all.
    for (const auto& c : cases) EXPECT_EQ(platform::WindowActivation::UserTime(c.id), c.time) << c.id;
}

TEST(WindowActivationTest, TheRemoveMessageQuotesWhatTheStartupNotificationFormatRequires) {
    // A plain id is written unquoted; a space forces quotes, and inside quotes every quote or
    // backslash gets a backslash in front of it.
    EXPECT_EQ(platform::WindowActivation::RemoveMessage("kestrova-1_TIME5"), "remove: ID=kestrova-1_TIME5");
    EXPECT_EQ(platform::WindowActivation::RemoveMessage("a b"), "remove: ID=\"a b\"");
    EXPECT_EQ(platform::WindowActivation::RemoveMessage("say\"hi\\"), "remove: ID=\"say\\\"hi\\\\\"");
}

TEST(WindowActivationTest, AMessageGoesOutInPiecesOfTwentyBytesEndingWithItsNul) {
    const QByteArray message = "remove: ID=kestrova-1-host_TIME123";  // 34 bytes, 35 with the NUL
    const std::vector<QByteArray> chunks = platform::WindowActivation::MessageChunks(message);
    // The 34 bytes plus the NUL need two 20-byte pieces: the second piece holds 14 message bytes
    // and 6 zero bytes, the first of which is the terminator.
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], message.left(20));
    EXPECT_EQ(chunks[1], message.mid(20) + QByteArray(6, '\0'));
    // 19 bytes plus the NUL fill exactly one piece, while 20 bytes push the NUL into a second
    // piece.
    EXPECT_EQ(platform::WindowActivation::MessageChunks(QByteArray(19, 'x')).size(), 1u) << "19 bytes and the NUL";
    EXPECT_EQ(platform::WindowActivation::MessageChunks(QByteArray(20, 'x')).size(), 2u);
}

TEST(WindowActivationTest, WithoutAnX11ConnectionNothingIsSentForAStartupId) {
    QWindow window;
    // ActivateForStartup reports false when it has no X11 connection, so its caller can tell that
    // nothing was sent.
    EXPECT_FALSE(platform::WindowActivation::ActivateForStartup(window, "kestrova_TIME5"));
}

}  // namespace
