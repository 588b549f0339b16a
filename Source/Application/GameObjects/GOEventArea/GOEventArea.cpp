/*
 * Converts event-area records between JSON and the object, and passes activation, update and
 * drawing to the owned ground. fromJson reads every field into locals through small typed readers
 * and writes the members only after all of them pass, so a bad record leaves the area unchanged.
 * makeJson writes the same keys, with the script paths under keys "0", "1", and so on. The area
 * draws only its ground, plus a range sphere and a running notice when the debug switch is on.
 */
#include "Application/GameObjects/GOEventArea/GOEventArea.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "Common/DebugSwitch.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace obj {

namespace {

using nlohmann::json;

// An int takes any number (a float is cut towards zero) or a boolean; a
// number outside the int range is refused rather than cut.
std::optional<int> readInt(const json& v) {
    // e.g. true reads as 1, 7.9 as 7, -7.9 as -7, and 3000000000 is refused.
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_number_integer()) {
        // Unsigned values are checked first, so a large positive value is compared as uint64
        // rather than converted to a signed type.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_float()) {
        const double d = std::trunc(v.get<double>());
        // Written as !(in range) so that NaN, which fails both comparisons, is refused too.
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<float> readFloat(const json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Uses the same negated test: values beyond float range, infinities and NaN are refused
    // instead of becoming inf.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<bool> readFlag(const json& v) {
    if (v.is_boolean()) return v.get<bool>();
    return std::nullopt;
}

// The member of an object, or null when the record is no object or lacks it.
const json* member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <class T>
bool read(const json& object, const char* key, std::optional<T> (*reader)(const json&), T& out) {
    const json* v = member(object, key);
    if (v == nullptr) return false;
    const std::optional<T> value = reader(*v);
    if (!value) return false;
    out = *value;
    return true;
}

json pathListJson(const std::vector<std::string>& paths) {
    json list = json::object();
    for (std::size_t i = 0; i < paths.size(); ++i) list[std::to_string(i)] = paths[i];
    return list;
}

}  // namespace

GOEventArea::GOEventArea(GameMasterHandler* handler, act::EventAreaAction* owner)
    : GameObject(handler), ground_(std::make_shared<GOEventGround>(handler, owner, this)), owner_(owner) {}

void GOEventArea::activate() {
    setActive(true);
    // Activating the area also activates its ground, which otherwise neither updates nor draws.
    ground_->activate();
}

void GOEventArea::update() {
    if (isActive()) ground_->update();
}

void GOEventArea::draw() {
    if (!isActive()) return;
    ground_->draw();
    if (debugSwitch()) {
        LibHelper::drawSphere(getPosition(), areaRange_, 32, LibHelper::getColor(0, 255, 0),
                              LibHelper::getColor(0, 255, 0), 0);
        if (running_) {
            const auto* fonts = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE);
            LibHelper::drawString(100, 100, "イベントトリガーが発動しました。\nイベントは作動中です。",
                                  LibHelper::getColor(255, 255, 255), fonts->getFont(res::FontImage::DEBUG_LOG));
        }
    }
}

bool GOEventArea::fromJson(nlohmann::json record) {
    int id = 0, unlock = 0, cooldown = 0, groundType = 0;
    bool once = false, loop = false;
    float x = 0.0f, y = 0.0f, z = 0.0f, range = 0.0f;
    std::vector<std::string> paths;
    const json* position = member(record, "position");
    const json* list = member(record, "script_path_list");
    // The && chain stops at the first failure, and position must be present before its x, y and z
    // are read.
    bool ok = read(record, "id", readInt, id) && position != nullptr && read(*position, "x", readFloat, x) &&
              read(*position, "y", readFloat, y) && read(*position, "z", readFloat, z) &&
              read(record, "is_once_trigger", readFlag, once) && read(record, "is_loop_script_id", readFlag, loop) &&
              read(record, "unlock_story_number", readInt, unlock) && read(record, "cooldown", readInt, cooldown) &&
              read(record, "area_range", readFloat, range) && read(record, "ground_type", readInt, groundType) &&
              list != nullptr && list->is_object();
    if (ok) {
        // Paths must sit under keys "0" to size-1 with no gap; e.g. keys "0" and "2" fail at "1"
        // and the whole record is rejected.
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json* path = member(*list, std::to_string(i).c_str());
            if (path == nullptr || !path->is_string()) {
                ok = false;
                break;
            }
            paths.push_back(path->get<std::string>());
        }
    }
    if (!ok) {
        // The replace error handler keeps dump from throwing on invalid UTF-8 in the logged
        // record.
        std::fprintf(stderr, "event area record malformed, skipped: %s\n", record.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
        return false;
    }
    id_ = id;
    setPosition(Vec3(x, y, z));
    isOnceTrigger_ = once;
    isLoopScriptId_ = loop;
    unlockStoryNumber_ = unlock;
    cooldown_ = cooldown;
    areaRange_ = range;
    // The ground type is stored as the ground's index, which selects its floor picture.
    ground_->setIndex(groundType);
    scriptPathList_ = std::move(paths);
    return true;
}

nlohmann::json GOEventArea::makeJson(int id, const Vec3& position, bool isOnceTrigger, bool isLoopScriptId,
                                     int unlockStoryNumber, int cooldown, float areaRange, int groundType,
                                     const std::vector<std::string>& scriptPathList) {
    json record = json::object();
    record["id"] = id;
    record["position"] = {{"x", static_cast<double>(position.x)},
                          {"y", static_cast<double>(position.y)},
                          {"z", static_cast<double>(position.z)}};
    record["is_once_trigger"] = isOnceTrigger;
    record["is_loop_script_id"] = isLoopScriptId;
    record["unlock_story_number"] = unlockStoryNumber;
    record["cooldown"] = cooldown;
    record["area_range"] = static_cast<double>(areaRange);
    record["ground_type"] = groundType;
    record["script_path_list"] = pathListJson(scriptPathList);
    return record;
}

nlohmann::json GOEventArea::toJson() const {
    // Matches fromJson key for key, taking ground_type from the ground's current index.
    return makeJson(id_, getPosition(), isOnceTrigger_, isLoopScriptId_, unlockStoryNumber_, cooldown_, areaRange_,
                    ground_->getIndex(), scriptPathList_);
}

}  // namespace obj
