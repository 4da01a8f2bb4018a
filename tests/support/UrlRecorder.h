// Takes the desktop's place for the links a test opens: records every URL handed to
// QDesktopServices::openUrl instead of starting a browser, mail program or viewer.
#pragma once

#include <QObject>
#include <QUrl>

#include <vector>

namespace testsupport {

// Handles the schemes file, http, https and mailto while it lives.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    const std::vector<QUrl>& Opened() const { return opened_; }
    void Clear() { opened_.clear(); }

public Q_SLOTS:
    void Open(const QUrl& url);

private:
    std::vector<QUrl> opened_;
};

}  // namespace testsupport
