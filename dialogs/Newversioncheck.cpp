/*
 * Reads the configured version file address, and when it gives a URL and the system is online,
 * downloads the file once within byte and time limits and turns its body into the title
 * announcement.
 */
#include "Newversioncheck.h"

#include "Helpfile.h"
#include "Versioncheck.h"
#include "platform/HttpClient.h"
#include "platform/IniFile.h"

namespace dialogs {

std::string ConfiguredVersionFileUrl() { return platform::IniFile(LayoutFile()).ReadString("Version", "URL", ""); }

std::string CheckForNewVersion() {
    const std::string configured = ConfiguredVersionFileUrl();
    // This check comes before IsInternetOnline, so without an address the online state is never
    // asked for.
    if (VersionFileUrl(configured).empty()) return {};
    return CheckForNewVersion(configured, platform::HttpClient::IsInternetOnline(), VersionCheckTimeLimit);
}

std::string CheckForNewVersion(std::string_view configuredUrl, bool online, std::chrono::milliseconds timeLimit) {
    const std::string url = VersionFileUrl(configuredUrl);
    if (url.empty() || !online) return {};
    platform::HttpClient client(timeLimit);
    if (!client.DownloadText(url, VersionFileByteLimit)) return {};
    return NewVersionAnnouncement(client.ResponseBody());
}

}  // namespace dialogs
