// Helpers shared by the dialog tests: files written into a temporary folder.
#pragma once

#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace dialogs_test {

// A temporary folder that the test fills with small data files.
class TempFolder {
public:
    std::string Path() const { return dir_.path().toStdString(); }
    std::string File(const std::string& name) const { return Path() + "/" + name; }
    // Writes `text` to the file `name` and returns its full path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
        return File(name);
    }

private:
    QTemporaryDir dir_;
};

}  // namespace dialogs_test
