/*
 * Checks that ReadFileBytes returns a file's bytes cut at the given bound, and returns nothing for
 * a missing path or a folder.
 */
#include "platform/FileBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

TEST(FileBytesTest, ReadsAFileUpToTheBoundAndNothingWhereNoRegularFileIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bytes.bin");
    std::string content(200000, '\0');
    // Because 7 is odd, i * 7 taken modulo 256 runs through every byte value, zero included, so a
    // read that stopped at a NUL or changed any byte would not match.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), static_cast<qint64>(content.size()));
    file.close();

    EXPECT_EQ(platform::ReadFileBytes(path.toStdString(), 1000000), content);
    EXPECT_EQ(platform::ReadFileBytes(path.toStdString(), content.size()), content);
    EXPECT_EQ(platform::ReadFileBytes(path.toStdString(), 70000), content.substr(0, 70000));
    // A bound of zero gives an empty string that is still present, unlike the two results below.
    EXPECT_EQ(platform::ReadFileBytes(path.toStdString(), 0), std::string());

    EXPECT_FALSE(platform::ReadFileBytes(dir.filePath("missing").toStdString(), 10));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(platform::ReadFileBytes(dir.filePath("folder").toStdString(), 10));
}

}  // namespace
