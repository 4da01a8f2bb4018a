// The engine tool as a script uses it: run the real binary, read what it prints.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct RunResult {
    std::string out;
    int status;
};

// Runs the tool with `arguments` (and `input` on standard input), capturing stdout only.
RunResult RunTool(const std::string& arguments, const std::string& input = "") {
    const std::string command = "printf '%b' '" + input + "' | " KESTROVA_ENGINE_TOOL " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    RunResult result{{}, -1};
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    for (std::size_t got; (got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.out.append(buffer.data(), got);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

TEST(EngineTool, PrintsPuzzlesSolutionsAndRatings) {
    struct Case { const char* arguments; const char* out; };
    const Case cases[] = {
        {"create 4 1 1", "number: 1\npuzzle: 0314/1430/0001/0020\nsolution: 2314/1432/3241/4123\n"},
        {"pattern 1001011001101001 1",
         "number: 1\npuzzle: 2004/0430/0120/3001\nsolution: 2314/1432/4123/3241\nrating: 1\n"},
        {"--bytes create 4 1 1", "2,0,3,1,1,1,4,1,1,1,4,1,3,1,2,0,3,0,2,0,4,0,1,1,4,0,1,0,2,1,3,0\n"},
        {"--bytes pattern 1001011001101001 1", "2,1,3,0,1,0,4,1,1,0,4,1,3,1,2,0,4,0,1,1,2,1,3,0,3,1,2,0,4,0,1,1,1\n"},
        {"candidates 0314143000010020", "2,,,,,,,2,234,2,4,,34,1,,3\n"},
        {"--bytes candidates 1234341221434321", "58,58,58,58,58,58,58,58,58,58,58,58,58,58,58,58\n"},
    };
    for (const Case& c : cases) {
        const RunResult result = RunTool(c.arguments);
        EXPECT_EQ(result.status, 0) << c.arguments;
        EXPECT_EQ(result.out, c.out) << c.arguments;
    }
}

TEST(EngineTool, CountMakesConsecutiveNumbersInOneRun) {
    const RunResult many = RunTool("--bytes --count 3 create 6 2 40");
    ASSERT_EQ(many.status, 0);
    std::string expected;
    for (int number : {40, 41, 42}) expected += RunTool("--bytes create 6 2 " + std::to_string(number)).out;
    EXPECT_EQ(many.out, expected);
}

TEST(EngineTool, DigitsAboveNinePrintAsLetters) {
    const RunResult empty = RunTool("candidates " + std::string(256, '0'));
    ASSERT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out.substr(0, 17), "123456789ABCDEFG,");
}

TEST(EngineTool, BatchCarriesStateAndReportsErrorsPerLine) {
    // The candidates request follows the 4x4 generation in the same process.
    const RunResult result = RunTool("--max-attempts 500 batch",
                              "create 4 1 1\\ncandidates 0314143000010020\\npattern 1000010000100001 1\\nnonsense\\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "2,0,3,1,1,1,4,1,1,1,4,1,3,1,2,0,3,0,2,0,4,0,1,1,4,0,1,0,2,1,3,0\n"
              "2,58,58,58,58,58,58,58,2,58,2,3,4,58,2,58,4,58,58,3,4,58,1,58,58,3,58\n"
              "error: no puzzle for this pattern found within 500 attempts\n"
              "error: unknown command 'nonsense' (try --help)\n");
}

TEST(EngineTool, BadRequestsExitWithStatusTwo) {
    for (const char* arguments : {"", "create 4 1", "create four 1 1", "create 11 1 1", "pattern 12x4567890123456 1",
                                  "candidates 123", "--count 0 create 4 1 1", "--frobnicate create 4 1 1",
                                  "--max-attempts 10 pattern 1000010000100001 1"}) {
        const RunResult result = RunTool(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
    }
    EXPECT_EQ(RunTool("--help").status, 0);
}
