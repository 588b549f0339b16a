#pragma once
// The global progress: unlocked help pages and the score history.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace res {

struct ScoreData {
    bool is_saved = false;
    std::string date;  // "yyyy/mm/dd hh:mm" when saved
    uint32_t total_score = 0;
};

class GrobalDataInfo {
public:
    static constexpr int kHelpPages = 10;
    static constexpr int kScoreEntries = 10;

    GrobalDataInfo();

    nlohmann::json toJson() const;
    // Fills the record from a document that isWellFormed accepts; lists and
    // entries the document lacks keep their values.
    void fromJson(const nlohmann::json& document);
    static bool isWellFormed(const nlohmann::json& document);

    std::bitset<kHelpPages> unlock_help_list;
    std::array<ScoreData, kScoreEntries> score_data_list;
};

}  // namespace res
