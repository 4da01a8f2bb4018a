// The engine tool as a script uses it: run the real binary, read what it prints.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

// out holds standard output. status is the exit code, or -1 when popen failed or the tool did not
// exit normally.
struct RunResult {
    std::string out;
    int status;
};

// Runs the tool with `arguments` (and `input` on standard input), capturing stdout only.
RunResult RunTool(const std::string& arguments, const std::string& input = "") {
    // printf '%b' turns each written \n in input into a real line break. The tool path is a string
    // literal macro joined to the text at compile time, and standard error is discarded.
    const std::string command = "printf '%b' '" + input + "' | " KESTROVA_ENGINE_TOOL " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    RunResult result{{}, -1};
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    // Reads until fread returns 0, so the whole output is kept however long it is.
    for (std::size_t got; (got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        result.out.append(buffer.data(), got);
    const int status = pclose(pipe);
    // pclose gives the raw wait status; only a normal exit yields a code.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

TEST(EngineTool, PrintsPuzzlesSolutionsAndRatings) {
    struct Case {
        const char* arguments;
        const char* out;
    };
    // Plain create prints the puzzle and solution rows, and pattern adds the rating. --bytes
    // prints the call interface's bytes joined by commas. Plain candidates prints each cell's
    // digits, with an empty field for a filled cell.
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
    // --count 3 with number 40 must print the answers for 40, 41 and 42 in that order, matching
    // three separate runs.
    const RunResult many = RunTool("--bytes --count 3 create 6 2 40");
    ASSERT_EQ(many.status, 0);
    std::string expected;
    for (int number : {40, 41, 42}) expected += RunTool("--bytes create 6 2 " + std::to_string(number)).out;
    EXPECT_EQ(many.out, expected);
}

TEST(EngineTool, DigitsAboveNinePrintAsLetters) {
    // 256 zeros make an empty 16x16 grid, so cell 0-0 allows all 16 digits, and 10 to 16 print as
    // A to G.
    const RunResult empty = RunTool("candidates " + std::string(256, '0'));
    ASSERT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out.substr(0, 17), "123456789ABCDEFG,");
}

// Each input line gets one output line. The diagonal pattern of four marked cells finds no puzzle
// within 500 attempts.
TEST(EngineTool, BatchCarriesStateAndReportsErrorsPerLine) {
    // The candidates request follows the 4x4 generation in the same process.
    const RunResult result =
        RunTool("--max-attempts 500 batch",
                "create 4 1 1\\ncandidates 0314143000010020\\npattern 1000010000100001 1\\nnonsense\\n");
    // Both failing lines print their own error, yet the whole run still exits with 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "2,0,3,1,1,1,4,1,1,1,4,1,3,1,2,0,3,0,2,0,4,0,1,1,4,0,1,0,2,1,3,0\n"
              "2,58,58,58,58,58,58,58,2,58,2,3,4,58,2,58,4,58,58,3,4,58,1,58,58,3,58\n"
              "error: no puzzle for this pattern found within 500 attempts\n"
              "error: unknown command 'nonsense' (try --help)\n");
}

TEST(EngineTool, BatchTimeoutAnswersTimedOutAndGoesOn) {
    // 16x16 level 1 runs for seconds; the lines before and after it answer as without a timeout.
    const RunResult result = RunTool("--timeout 0.2 batch", "create 4 1 1\\ncreate 16 1 1\\ncreate 4 5 1\\n");
    EXPECT_EQ(result.status, 0);
    // The expected text is built from separate runs of the neighbouring lines, so only the 16x16
    // line may answer differently.
    EXPECT_EQ(result.out,
              RunTool("batch", "create 4 1 1\\n").out + "error: timed out\n" + RunTool("batch", "create 4 5 1\\n").out);
    // Outside batch, a timeout ends the run with status 2.
    EXPECT_EQ(RunTool("--timeout 0.2 create 16 1 1").status, 2);
    // Zero, negative, non-numeric and very large timeouts are each refused with status 2.
    for (const char* bad : {"--timeout 0 batch", "--timeout -1 batch", "--timeout soon batch", "--timeout 1e9 batch"})
        EXPECT_EQ(RunTool(bad).status, 2) << bad;
}

// Checked before any work: none of these may start a generation (create 9 0 1 once ran the
// whole work bound first) or reach the engine with a text it would misread.
TEST(EngineTool, EveryArgumentIsCheckedBeforeAnyWork) {
    struct Case {
        std::string arguments;
        const char* says;
    };
    const Case cases[] = {
        {"create 9 0 1", "LEVEL must be 1-5, not 0"},
        {"create 10 99 1", "LEVEL must be 1-5, not 99"},
        {"create 11 1 1", "SIZE must be 4-10, 12, 14, 15 or 16, not 11"},
        {"create 3 1 1", "SIZE must be"},
        {"candidates " + std::string(121, '0'), "GRIDTEXT must have N*N digits"},
        {"candidates 0314143000010050", "GRIDTEXT holds '5' at position 15; only digits 0-4"},
        {"candidates 031414300001002", "GRIDTEXT must have N*N digits"},
        {"pattern 100101101001x001 1", "PATTERNTEXT holds 'x' at position 13"},
        {"pattern " + std::string(80, '1') + " 1",
         "PATTERNTEXT must have N*N digits for N = 4-10, 12, 14, 15 or 16, not 80"},
    };
    for (const Case& c : cases) {
        // Redirections apply left to right: standard error goes to the pipe, then standard output
        // to /dev/null, so only the message is read.
        const std::string command = KESTROVA_ENGINE_TOOL " " + c.arguments + " 2>&1 >/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string err;
        std::array<char, 512> buffer;
        for (std::size_t got; (got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) err.append(buffer.data(), got);
        const int status = pclose(pipe);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << c.arguments;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.arguments << " said: " << err;
        // Each refusal must be exactly one line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    // Grid digits above 9 cannot be written; a 16x16 grid of digits 0-9 is fine.
    EXPECT_EQ(RunTool("candidates " + std::string(256, '9')).status, 0);
}

TEST(EngineTool, BadRequestsExitWithStatusTwo) {
    // Each of these is refused with nothing on standard output; the diagonal pattern with only 10
    // attempts fails as well.
    for (const char* arguments :
         {"", "create 4 1", "create four 1 1", "create 11 1 1", "pattern 12x4567890123456 1", "candidates 123",
          "--count 0 create 4 1 1", "--frobnicate create 4 1 1", "--max-attempts 10 pattern 1000010000100001 1"}) {
        const RunResult result = RunTool(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
    }
    // --help is the one request here that must exit with 0.
    EXPECT_EQ(RunTool("--help").status, 0);
}
