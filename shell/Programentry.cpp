/*
 * Starts the Qt program. Its application turns exceptions escaping event dispatch into error
 * boxes, and a single-instance guard lets only the first start build the main window. A later
 * start reaches that window through the guard's restoreRequested signal. RunProgram runs the steps
 * in order: launch tokens, application and icon, guard, window, then either the message loop or a
 * one-frame check run.
 */
#include "Programentry.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <exception>

#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"

namespace shell {

namespace {

// How long a restored window may take to become active before it asks for attention.
constexpr int AttentionDelayMs = 400;

void ShowError(const QString& message) { QMessageBox::critical(nullptr, QStringLiteral("Kestrova"), message); }

// An error that escapes a handler is shown in an error box and the program goes on.
class KestrovaApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ShowError(QString::fromUtf8(error.what()));
        } catch (...) {
            ShowError(QString());
        }
        // After an exception the event is reported as not handled, and dispatch of later events
        // carries on.
        return false;
    }
};

}  // namespace

std::unique_ptr<TForm1> StartFirstInstance(platform::SingleInstance& guard, const std::string& programFolder) {
    if (!guard.TryAcquire()) return nullptr;
    auto window = std::make_unique<TForm1>(programFolder);
    TForm1* shown = window.get();
    // The window is the connection's context object, so Qt drops the connection when the window is
    // destroyed and the raw pointer in the lambda is not used after that.
    QObject::connect(&guard, &platform::SingleInstance::restoreRequested, shown,
                     [shown](const QByteArray& token, const QByteArray& startupId) {
                         BringBack(*shown, {token, startupId});
                     });
    return window;
}

void BringBack(TForm1& window, const platform::LaunchTokens& tokens) {
    platform::WindowActivation::PrepareActivation(tokens.ActivationToken, QGuiApplication::platformName());
    window.RestoreWindow();
    platform::WindowActivation::ForgetUnusedToken();
    if (QWindow* handle = window.windowHandle())
        platform::WindowActivation::ActivateForStartup(*handle, tokens.StartupId);
    // The timer is tied to the window, so it never fires once the window is gone; the alert is
    // raised only if the window is still not active 400 ms after the restore.
    QTimer::singleShot(AttentionDelayMs, &window, [&window] {
        if (!window.isActiveWindow()) QApplication::alert(&window);
    });
}

QIcon ProgramIcon() {
    QIcon icon;
    const QDir folder(QString::fromStdString(platform::ProgramFolder::FullPath("Icons")));
    // Files are added in name order; a missing Icons folder yields no entries and an empty icon.
    for (const QString& file : folder.entryList({QStringLiteral("kestrova-*.png")}, QDir::Files, QDir::Name))
        icon.addFile(folder.filePath(file));
    return icon;
}

int RunProgram(int argc, char** argv) {
    const platform::LaunchTokens launch = platform::WindowActivation::TokensFromEnvironment();
    KestrovaApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova"));
    // Names the desktop entry, so that the desktop shows the window under the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTROVA_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    int status = 0;
    platform::SingleInstance guard;
    guard.SetLaunchTokens(launch);
    try {
        std::unique_ptr<TForm1> window = StartFirstInstance(guard);
        // A later start ends here with exit status 0 and shows no window.
        if (!window) return 0;
        window->show();
        if (const QString firstFrame = qEnvironmentVariable(FirstFrameVariable); !firstFrame.isEmpty())
            status = window->Frame().save(firstFrame, "PNG") ? 0 : 1;
        else
            QApplication::exec();
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QString());
    }
    // The window lived inside the try block, so it is destroyed before the guard is released.
    guard.Release();
    return status;
}

}  // namespace shell
