// Hands files, web addresses and mail links to the desktop's default programs.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The desktop's default programs: the browser, the mail program, the program a file type
// opens with. Nothing waits for them; whether they could show anything is theirs to say.
class Desktop {
public:
    // Opens the local file at `path` (UTF-8) with its default program; false for an empty path.
    static bool OpenFile(const std::string& path);
    // Opens an http or https address in the browser; false for any other address.
    static bool OpenWebAddress(std::string_view address);
    // Starts a new mail to `address` with the subject `subject` in the mail program. The
    // address is taken as an address only: a '?', '&' or '#' in it cannot add fields to the
    // mail. False for an empty address.
    static bool StartMail(std::string_view address, std::string_view subject);
};

}  // namespace platform
