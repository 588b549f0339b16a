/*
 * Builds one NPC list record from a live NPC, using the same member names and types the list
 * reader requires, so an encoded NPC can be read back as a record.
 */
#include "Application/ObjectAction/Npc/NpcJsonEncoder.h"

#include <string>

#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"
#include "Application/Vocabulary/NpcKinds.h"

namespace act {

nlohmann::json NpcJsonEncoder::encode(obj::GOCNpc& npc) const {
    // The kind lives in the base GameObject index, not in the NPC's own slot index.
    const auto kind = static_cast<std::size_t>(npc.obj::GameObject::getIndex());
    // Spawned NPCs always have a kind of the table; the reader's rule covers the rest.
    const std::string_view type = NPC_KINDS[kind < NPC_KINDS.size() ? kind : 0].name;
    const Vec3& home = npc.getListPosition();
    nlohmann::json scripts = nlohmann::json::object();
    const auto paths = npc.getEventScript()->getScriptPathList();
    // Paths become an object keyed "0", "1", and so on, the form the reader takes them in.
    for (std::size_t i = 0; i < paths.size(); ++i) scripts[std::to_string(i)] = paths[i];
    nlohmann::json record;
    record["id"] = npc.getIndex();
    record["type"] = std::string(type);
    record["position"] = {{"x", home.x}, {"y", home.y}, {"z", home.z}};
    record["angle_type"] = npc.getDirection();
    record["is_loop_script"] = npc.getEventScript()->isLoopScript();
    record["move_type"] = npc.getMoveType();
    record["size"] = npc.getSize();
    record["script_path_list"] = std::move(scripts);
    return record;
}

}  // namespace act
