/*
 * Keeps the call-count table and moves it to and from its JSON record. Every access goes through
 * validId, which logs and refuses ids outside 0 to kMaxId - 1. fromJson rebuilds rows cell by cell
 * with push, so no row grows past kMaxId cells.
 */
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedCallCounts.h"

#include <algorithm>

#include "Application/GameObjects/GameObject/JsonRecord.h"

namespace obj {

bool GOCPlayerSavedCallCounts::validId(int row, int col) const {
    if (row >= 0 && row < kMaxId && col >= 0 && col < kMaxId) return true;
    // Reads go through this too, so a lookup with a bad id still leaves a log line.
    logRecordProblem(what_ + ": id (" + std::to_string(row) + ", " + std::to_string(col) + ") out of range; ignored");
    return false;
}

void GOCPlayerSavedCallCounts::push(int row, int value) {
    // The new cell's column is the row's current length; a row not yet present counts as 0, so a
    // negative row is caught by the row check.
    const int col = row >= 0 && row < static_cast<int>(rows_.size()) ? static_cast<int>(rows_[static_cast<std::size_t>(row)].size()) : 0;
    if (!validId(row, col)) return;
    if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<std::size_t>(row) + 1);
    rows_[static_cast<std::size_t>(row)].push_back(value);
}

void GOCPlayerSavedCallCounts::ensureCell(int row, int col) {
    if (!validId(row, col)) return;
    // A row far ahead leaves the rows between empty, e.g. row 5 in a 2-row table adds rows 2 to 5.
    if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = rows_[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(cells.size())) cells.resize(static_cast<std::size_t>(col) + 1, 0);
}

int GOCPlayerSavedCallCounts::getCallCount(int row, int col) const {
    if (!validId(row, col)) return 0;
    if (row >= static_cast<int>(rows_.size())) return 0;
    const auto& cells = rows_[static_cast<std::size_t>(row)];
    return col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : 0;
}

void GOCPlayerSavedCallCounts::setCallCount(int row, int col, int value) {
    if (!validId(row, col)) return;
    // The check above has already returned for a bad id, so the cell exists when it is written.
    ensureCell(row, col);
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value;
}

nlohmann::json GOCPlayerSavedCallCounts::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        nlohmann::json cells = nlohmann::json::object();
        // Keys are the indices as decimal strings; an empty row still writes its key with {}.
        for (std::size_t c = 0; c < rows_[r].size(); ++c) cells[std::to_string(c)] = {{"call_count", rows_[r][c]}};
        out[std::to_string(r)] = std::move(cells);
    }
    return out;
}

bool GOCPlayerSavedCallCounts::fromJson(const nlohmann::json& record) {
    if (!record.is_object()) {
        logRecordProblem(what_ + ": not an object; nothing read");
        return false;
    }
    bool ok = true;
    // Rows past the cap cannot be stored; walking them would only log.
    const std::size_t rowCount = std::min<std::size_t>(record.size(), kMaxId);
    // Rows and cells are taken by position 0, 1, ... through recordMember; a malformed row is
    // skipped but later rows keep their own numbers.
    for (std::size_t r = 0; r < rowCount; ++r) {
        const nlohmann::json* cells = recordMember(record, r);
        if (!cells || !cells->is_object()) {
            logRecordProblem(what_ + ": row " + std::to_string(r) + " malformed; skipped");
            ok = false;
            continue;
        }
        const std::size_t cellCount = std::min<std::size_t>(cells->size(), kMaxId);
        for (std::size_t c = 0; c < cellCount; ++c) {
            const nlohmann::json* cell = recordMember(*cells, c);
            int value = 0;
            if (!cell || !readRecordInt(*cell, "call_count", value)) {
                logRecordProblem(what_ + ": cell (" + std::to_string(r) + ", " + std::to_string(c) +
                                 ") malformed; read as 0");
                ok = false;
                value = 0;
            }
            // Values are appended and nothing is cleared first, so reading into a filled table
            // lengthens its rows.
            push(static_cast<int>(r), value);
        }
    }
    // With more than kMaxId rows, e.g. 1030, the first 1024 are read but the answer is false.
    if (record.size() > kMaxId) ok = false;
    return ok;
}

}  // namespace obj
