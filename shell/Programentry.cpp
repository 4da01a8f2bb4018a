#include "Programentry.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "platform/SingleInstance.h"

namespace shell {

namespace {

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
        return false;
    }
};

}  // namespace

std::unique_ptr<TForm1> StartFirstInstance(platform::SingleInstance& guard, const std::string& programFolder) {
    if (!guard.TryAcquire()) return nullptr;
    auto window = std::make_unique<TForm1>(programFolder);
    QObject::connect(&guard, &platform::SingleInstance::restoreRequested, window.get(), &TForm1::RestoreWindow);
    return window;
}

int RunProgram(int argc, char** argv) {
    KestrovaApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova"));
    platform::SingleInstance guard;
    try {
        std::unique_ptr<TForm1> window = StartFirstInstance(guard);
        if (!window) return 0;
        window->show();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QString());
    }
    guard.Release();
    return 0;
}

}  // namespace shell
