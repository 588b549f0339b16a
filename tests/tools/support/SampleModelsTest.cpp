/*
 * Checks that the camp model's story mark matches the story event's area in the event list,
 * reading the model from the sample tree with mv1::readModelFile and the list as JSON. readBytes
 * and readModel load a model file and record a failed read as a test failure while still returning
 * what was read. frameEndingIn picks a frame by name suffix. The test compares the mark's bounding
 * box, scaled by kStageModelScale, with the event's position and range, then requires the
 * collision model to lack the mark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Formats/MV1/MV1Reader.h"
#include "SampleCampLayout.h"
#include "SampleTree.h"

namespace {

// An unopenable file yields an empty vector with no error of its own; the failed read is reported
// by readModel.
std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mv1::FileData readModel(const std::string& path) {
    const std::vector<uint8_t> bytes = readBytes(restest::sampleTree() / "resource/model" / path);
    mv1::FileData model;
    std::string error;
    // EXPECT rather than ASSERT because gtest's fatal assertions need a void function; a failed
    // read still returns the partly filled model.
    EXPECT_EQ(mv1::readModelFile(bytes.data(), bytes.size(), {}, model, error), mv1::ReadStatus::Ok) << path << error;
    return model;
}

const mv1::FrameBase* frameEndingIn(const mv1::FileData& model, const std::string& suffix) {
    // Returns the first frame in model order whose name ends with the suffix, or nullptr when none
    // does.
    for (const mv1::FrameBase& f : model.frames)
        if (f.name.size() >= suffix.size() && f.name.compare(f.name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return &f;
    return nullptr;
}

// The camp's model marks the ground round the event area where its story starts, as the
// game draws it (twice the model's size), and the mark stops nobody: the collision
// model has no part of it.
TEST(SampleModels, TheCampMarksItsStorySpotOnlyWhereItsStoryArea) {
    std::ifstream in(restest::sampleTree() / "resource/json_data/event_list.json");
    const nlohmann::json list = nlohmann::json::parse(in);
    const nlohmann::json* story = nullptr;
    // Stage "1" is searched; if several areas start with camp_story_0 the last one wins, and story
    // points into list, which lives until the test ends.
    for (const nlohmann::json& area : list.at("stage_event_list").at("1").at("event_list"))
        if (area.at("script_path_list").at("0") == "camp_story_0") story = &area;
    ASSERT_NE(story, nullptr);

    const mv1::FileData camp = readModel("FewKyoto/CampArea/camp_area.mv1");
    const mv1::FrameBase* mark = frameEndingIn(camp, "_story_spot");
    ASSERT_NE(mark, nullptr);
    ASSERT_FALSE(mark->positions.empty());
    // Sentinels far outside any coordinate so the first position sets every bound.
    float lowX = 1e9f, highX = -1e9f, lowZ = 1e9f, highZ = -1e9f;
    for (const mv1::Float3& p : mark->positions) {
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowZ = std::min(lowZ, p.z), highZ = std::max(highZ, p.z);
        EXPECT_LT(p.y, 2.0f) << "the mark lies on the ground";
    }
    const double scale = tools::camp::kStageModelScale;
    // The mark's X and Z midpoints, scaled to stage units, must fall within 1 of the event's
    // position.
    EXPECT_NEAR((lowX + highX) / 2 * scale, story->at("position").at("x").get<double>(), 1.0);
    EXPECT_NEAR((lowZ + highZ) / 2 * scale, story->at("position").at("z").get<double>(), 1.0);
    // Half the X extent stands for the radius: lowX 10 and highX 30 give 10 model units, which
    // times the scale must be within 2 of area_range.
    EXPECT_NEAR((highX - lowX) / 2 * scale, story->at("area_range").get<double>(), 2.0);

    // The mark must exist only in the drawn model, so it adds nothing to collision.
    EXPECT_EQ(frameEndingIn(readModel("FewKyoto/CampArea/camp_area_collision.mv1"), "_story_spot"), nullptr);
}

}  // namespace
