/*
 * Converts the global progress record to and from JSON. Both lists are written as objects keyed
 * "0", "1", and so on. isWellFormed checks the same keys that fromJson then reads, so fromJson's
 * at() and get<> find what they need. A list shorter than its capacity is read only that far, and
 * the rest of the record keeps its values.
 */
#include "Resource/UserData/GrobalDataInfo.h"

#include <algorithm>
#include <limits>

namespace res {

namespace {

// How many members "0", "1", ... of a list object are read.
size_t readCount(const nlohmann::json& list, int limit) {
    // With a limit of 10, a list of 3 members gives 3 and a list of 15 gives 10, so extra members
    // are ignored.
    return std::min(list.size(), static_cast<size_t>(limit));
}

bool isScoreEntry(const nlohmann::json& e) {
    if (!e.is_object()) return false;
    const auto saved = e.find("is_saved");
    const auto date = e.find("date");
    const auto score = e.find("total_score");
    return saved != e.end() && saved->is_boolean() && date != e.end() && date->is_string() && score != e.end() &&
           score->is_number_unsigned() && score->get<uint64_t>() <= std::numeric_limits<uint32_t>::max();
}

}  // namespace

GrobalDataInfo::GrobalDataInfo() {
    // Pages 0 to 8 start unlocked; page 9, the tenth, starts locked.
    for (int i = 0; i < 9; ++i) unlock_help_list.set(static_cast<size_t>(i));
}

nlohmann::json GrobalDataInfo::toJson() const {
    nlohmann::json help = nlohmann::json::object();
    for (int i = 0; i < kHelpPages; ++i) help[std::to_string(i)] = unlock_help_list.test(static_cast<size_t>(i));
    nlohmann::json scores = nlohmann::json::object();
    for (int i = 0; i < kScoreEntries; ++i) {
        const ScoreData& s = score_data_list[static_cast<size_t>(i)];
        scores[std::to_string(i)] = {{"is_saved", s.is_saved}, {"date", s.date}, {"total_score", s.total_score}};
    }
    return {{"unlock_help_list", help}, {"score_data_list", scores}};
}

bool GrobalDataInfo::isWellFormed(const nlohmann::json& document) {
    if (!document.is_object()) return false;
    const auto help = document.find("unlock_help_list");
    if (help != document.end()) {
        if (!help->is_object()) return false;
        // Members are found by their keys, not by their order in the object.
        for (size_t i = 0; i < readCount(*help, kHelpPages); ++i) {
            const auto bit = help->find(std::to_string(i));
            if (bit == help->end() || !bit->is_boolean()) return false;
        }
    }
    const auto scores = document.find("score_data_list");
    if (scores != document.end()) {
        if (!scores->is_object()) return false;
        for (size_t i = 0; i < readCount(*scores, kScoreEntries); ++i) {
            const auto entry = scores->find(std::to_string(i));
            if (entry == scores->end() || !isScoreEntry(*entry)) return false;
        }
    }
    return true;
}

void GrobalDataInfo::fromJson(const nlohmann::json& document) {
    // The check is repeated here so that a document from any caller is checked before at() and
    // get<> read it.
    if (!isWellFormed(document)) return;
    const auto help = document.find("unlock_help_list");
    if (help != document.end())
        for (size_t i = 0; i < readCount(*help, kHelpPages); ++i)
            unlock_help_list.set(i, help->at(std::to_string(i)).get<bool>());
    const auto scores = document.find("score_data_list");
    if (scores != document.end())
        for (size_t i = 0; i < readCount(*scores, kScoreEntries); ++i) {
            const auto& e = scores->at(std::to_string(i));
            score_data_list[i] = {e["is_saved"].get<bool>(), e["date"].get<std::string>(),
                                  static_cast<uint32_t>(e["total_score"].get<uint64_t>())};
        }
}

}  // namespace res
