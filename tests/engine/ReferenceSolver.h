// The solver written out step by step, plainly and slowly: candidate lists as vectors, every
// rule check through IsValid, the search as real recursion. The engine's solver must agree
// with it on every grid; it stays small enough to read against the solver's description.
#pragma once

#include <algorithm>

#include "engine/Sudokudata.h"
#include "engine/Sudokuutils.h"

namespace sudoku::testing {

// Solves by singles, then lone rangers, then guessing, keeping up to two distinct solutions;
// Counters slot 0 counts singles placed, slot 1 lone rangers and slot 4 search calls.
class ReferenceSolver {
public:
    TSolutions Solutions;
    TArray Counters = TArray(5, 0);

    // Clears all state from a previous grid and works on a copy, so the grid passed in is left as
    // it is; true only when exactly one solution was found.
    bool SolveSudoku(const TSudoku& grid) {
        size_ = static_cast<int>(grid.size());
        contradiction_ = false;
        Solutions.clear();
        stack_.clear();
        visited_.clear();
        Counters = TArray(5, 0);
        TSudoku work = grid;
        Prepare();
        Refresh(grid);
        SolveSudokuIntern(work);
        return Solutions.size() == 1;
    }

private:
    // Refresh only appends, so every Refresh below follows a Prepare.
    void Prepare() { DimensionSudoku(size_, candidates_); }

    // Lists, for each empty cell, the digits IsValid allows there; a cell with none sets
    // contradiction_ and ends the pass, so later cells keep empty lists.
    void Refresh(const TSudoku& grid) {
        contradiction_ = false;
        for (int r = 0; r < size_; ++r) {
            for (int c = 0; c < size_; ++c) {
                if (grid[r][c] != 0) continue;
                for (int d = 1; d <= size_; ++d)
                    if (IsValid(grid, d, r, c)) candidates_[r][c].push_back(static_cast<std::uint8_t>(d));
                if (candidates_[r][c].empty()) {
                    contradiction_ = true;
                    return;
                }
            }
        }
    }

    // A value not in the list is ignored.
    void Remove(int r, int c, int value) {
        auto& list = candidates_[r][c];
        const auto at = std::find(list.begin(), list.end(), value);
        if (at != list.end()) DeleteElement(candidates_, r, c, static_cast<int>(at - list.begin()));
    }

    // The row pass also covers the placed cell, emptying its one-entry list so SolveUnique does
    // not pick it again; the column pass skips that row, which the row pass already did.
    void SmartRefresh(int row, int column, int value) {
        for (int i = 0; i < size_; ++i) Remove(row, i, value);
        for (int i = 0; i < size_; ++i)
            if (i != row) Remove(i, column, value);
        for (const TRow& coordinate : Data().GetRegionCoord(Data().GetRegion(row, column)))
            Remove(coordinate[0], coordinate[1], value);
    }

    // Places only the first cell with one candidate and returns, so callers loop until it returns
    // false; SmartRefresh keeps the candidates current meanwhile.
    bool SolveUnique(TSudoku& grid) {
        if (contradiction_) return false;
        for (int r = 0; r < size_; ++r) {
            for (int c = 0; c < size_; ++c) {
                if (candidates_[r][c].size() != 1) continue;
                const int d = candidates_[r][c][0];
                grid[r][c] = static_cast<std::uint8_t>(d);
                SmartRefresh(r, c, d);
                ++Counters[0];
                return true;
            }
        }
        return false;
    }

    // Candidates are rebuilt from the grid on each call; units are regions, then columns, then
    // rows, each a list of {row, column} pairs, and the first digit with one possible cell in a
    // unit is placed before returning.
    bool SolveLoneRanger(TSudoku& grid) {
        Prepare();
        Refresh(grid);
        if (contradiction_) return false;
        std::vector<TSudoku> units;
        for (int k = 0; k < size_; ++k) units.push_back(Data().GetRegionCoord(k));
        for (int c = 0; c < size_; ++c) {
            TSudoku unit;
            for (int r = 0; r < size_; ++r)
                unit.push_back({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c)});
            units.push_back(unit);
        }
        for (int r = 0; r < size_; ++r) {
            TSudoku unit;
            for (int c = 0; c < size_; ++c)
                unit.push_back({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c)});
            units.push_back(unit);
        }
        for (const TSudoku& unit : units) {
            for (int d = 1; d <= size_; ++d) {
                int count = 0;
                TRow where;
                for (const TRow& cell : unit) {
                    const auto& list = candidates_[cell[0]][cell[1]];
                    if (std::find(list.begin(), list.end(), d) != list.end()) {
                        ++count;
                        where = cell;
                    }
                }
                // A count of 0 means no cell in the unit can take d; that case is passed over
                // here.
                if (count == 1) {
                    grid[where[0]][where[1]] = static_cast<std::uint8_t>(d);
                    ++Counters[1];
                    return true;
                }
            }
        }
        return false;
    }

    bool SolveSudokuIntern(TSudoku& grid) {
        // Once two solutions are known, uniqueness is settled and the search stops.
        if (Solutions.size() > 1) return false;
        while (SolveUnique(grid)) {
        }
        if (contradiction_) return false;
        if (IsSolved(grid)) {
            AddToSolutions(grid);
            return true;
        }
        // Each lone ranger is followed by singles until neither rule places anything.
        while (SolveLoneRanger(grid))
            while (SolveUnique(grid)) {
            }
        if (contradiction_) return false;
        if (IsSolved(grid)) {
            AddToSolutions(grid);
            return true;
        }
        // Its result is not passed on: solutions found there go only into Solutions.
        SolveRecursive(grid);
        return false;
    }

    bool SolveRecursive(TSudoku& grid) {
        bool result = false;
        if (Solutions.size() > 1) return result;
        // Candidates are recomputed from the grid as it now stands, since a lone ranger placement
        // does not update them.
        Prepare();
        Refresh(grid);
        ++Counters[4];
        for (int r = 0; r < size_; ++r) {
            for (int c = 0; c < size_; ++c) {
                // Filled cells have empty lists and are skipped; every empty cell with candidates
                // is tried in turn, not only the first.
                if (candidates_[r][c].empty()) continue;
                const int count = static_cast<int>(candidates_[r][c].size());
                for (int k = 0; k < count; ++k) {
                    if (Solutions.size() > 1) return result;
                    PushToStack(grid);
                    const auto& list = candidates_[r][c];
                    // After a try the list is rebuilt from the restored grid and may be shorter
                    // than count; an index past its end writes 0.
                    grid[r][c] = k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)] : 0;
                    if (IsSolved(grid)) {
                        AddToSolutions(grid);
                        result = true;
                    } else {
                        result = SolveSudokuIntern(grid);
                    }
                    // PopFromStack fails only on an empty stack; otherwise the grid is back to its
                    // state before this try.
                    if (!PopFromStack(grid)) return result;
                    Prepare();
                    Refresh(grid);
                }
            }
        }
        return result;
    }

    // A grid already in visited_ is not saved again and false is returned; visited_ is cleared
    // only at the start of a solve.
    bool PushToStack(const TSudoku& grid) {
        for (const TSudoku& seen : visited_)
            if (CompareSudoku(seen, grid)) return false;
        stack_.push_back(grid);
        visited_.push_back(grid);
        return true;
    }

    bool PopFromStack(TSudoku& grid) {
        if (stack_.empty()) return false;
        contradiction_ = false;
        CopySudoku(stack_.back(), grid);
        stack_.pop_back();
        return true;
    }

    // Duplicates are skipped, so Solutions.size() counts distinct solutions.
    void AddToSolutions(const TSudoku& grid) {
        for (const TSudoku& known : Solutions)
            if (CompareSudoku(known, grid)) return;
        Solutions.push_back(grid);
    }

    int size_ = 0;
    // Set by Refresh when an empty cell has no candidate, cleared on each Refresh and pop;
    // SolveUnique and SolveSudokuIntern stop on it.
    bool contradiction_ = false;
    TCandidates candidates_;
    // stack_ holds grids to restore after each try, visited_ every grid ever pushed.
    TSolutions stack_;
    TSolutions visited_;
};

}  // namespace sudoku::testing
