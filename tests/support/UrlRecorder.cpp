/*
 * Registers itself as the QDesktopServices handler for each listed scheme on construction, so
 * openUrl reaches its Open slot, which appends the URL; destruction unregisters them.
 */
#include "UrlRecorder.h"

#include <QDesktopServices>

namespace testsupport {

namespace {

const char* const Schemes[] = {"file", "http", "https", "mailto"};

}  // namespace

UrlRecorder::UrlRecorder() {
    for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

UrlRecorder::~UrlRecorder() {
    for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlRecorder::Open(const QUrl& url) { opened_.push_back(url); }

}  // namespace testsupport
