#pragma once
// A table of call counts: row = stage id, column = an event area's or an
// NPC's id, each row its own length. Missing rows and cells read as 0.
// Ids come from data lists and saves, so rows and columns are capped:
// an id below 0 or at or above kMaxId is ignored with a log line.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace obj {

class GOCPlayerSavedCallCounts {
public:
    static constexpr int kMaxId = 1024;

    explicit GOCPlayerSavedCallCounts(std::string what) : what_(std::move(what)) {}

    // Grows the table to row + 1 rows when needed and appends the value to the row.
    void push(int row, int value);
    // Grows the table and the row so that the cell exists; new cells are 0.
    void ensureCell(int row, int col);
    // The value, or 0 for a missing row or cell; creates nothing.
    int getCallCount(int row, int col) const;
    void setCallCount(int row, int col, int value);
    std::vector<std::vector<int>> getRows() const { return rows_; }

    // The call-count record: {"row": {"col": {"call_count": n}}}, empty rows as {}.
    nlohmann::json toJson() const;
    // Pushes every "call_count" of a call-count record back onto its row. A
    // malformed cell is logged and read as 0, so later cells keep their
    // columns; the answer is then false.
    bool fromJson(const nlohmann::json& record);

private:
    bool validId(int row, int col) const;

    std::string what_;
    std::vector<std::vector<int>> rows_;
};

}  // namespace obj
