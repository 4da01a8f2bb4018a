// Helpers shared by the dialog tests: files written into a temporary folder.
#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

namespace dialogs_test {

// A temporary folder that the test fills with small data files.
class TempFolder {
public:
    std::string Path() const { return dir_.path().toStdString(); }
    std::string File(const std::string& name) const { return Path() + "/" + name; }
    // Writes `text` to the file `name` (making its folders) and returns its full path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream(File(name), std::ios::binary) << text;
        return File(name);
    }

private:
    QTemporaryDir dir_;
};

}  // namespace dialogs_test
