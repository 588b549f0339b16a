/*
 * Generates the Lua text shared by the bullet bindings: the table prelude with its cursor, id,
 * spawn and per-row setter and getter functions, and the constants every bullet script can use.
 */
#include "Application/Script/Binding/GOBulletScript.h"

#include "Application/Vocabulary/BulletKinds.h"
#include "Application/Vocabulary/WeaponShotKinds.h"

namespace script {

// For table "Shot", cursor "shot_number", func "ShotFunc", prefix "FUNC_SHOT_" and row {"X",
// "value_x", "get", "X"}, this emits two functions. Shot.setX(value_x) calls ShotFunc(value_x,
// shot_number, true, FUNC_SHOT_X). Shot.getX(id) sets shot_number = id and returns ShotFunc(id,
// false, FUNC_SHOT_X).
std::string bulletPreludeText(const std::string& table, const std::string& cursor, const std::string& func,
                              const std::string& prefix, std::span<const BulletPreludeRow> rows, bool withSpawn) {
    std::string t;
    // The cursor starts at -1, which the template's target rejects, so setters called before a
    // spawn or a getter reach no bullet.
    t += cursor + " = -1\n";
    t += table + "={}\n";
    t += "function " + table + ".id()\n    return " + cursor + "\nend\n";
    if (withSpawn) {
        t += "function " + table + ".spawn()\n";
        t += "    " + cursor + " = " + func + "(false, " + cursor + ", true, " + prefix + "SPAWN)\n";
        t += "    return " + cursor + "\nend\n";
    }
    for (const BulletPreludeRow& row : rows) {
        const std::string name = row.name;
        if (row.param != nullptr) {
            t += "function " + table + ".set" + name + "(" + row.param + ")\n";
            if (row.code != nullptr)
                t += "    " + func + "(" + row.param + ", " + cursor + ", true, " + prefix + row.code + ")\n";
            t += "end\n";
        }
        if (row.getter != nullptr) {
            t += "function " + table + "." + row.getter + name + "(id)\n";
            // A getter moves the cursor, so setters that follow act on the bullet that was just
            // read.
            t += "    " + cursor + " = id\n";
            if (row.code != nullptr)
                t += "    return " + func + "(id, false, " + prefix + row.code + ")\n";
            else
                t += "    return nil\n";
            t += "end\n";
        }
    }
    return t;
}

std::string bulletConstantsText() {
    std::string t = "dofile('/Script/Library/Object/Bullet/BulletProp.lua')\n";
    const char* colours[] = {"CL_RED",    "CL_GREEN", "CL_BLUE",   "CL_YELLOW",     "CL_PINK",
                             "CL_SKY",    "CL_ORANGE", "CL_PURPLE", "CL_CLEAR_BLUE", "CL_ORIGINAL"};
    // Colours are numbered 0 to 9 and edges 0 to 3 in list order; only the bullet kinds get the
    // BULLET_IMAGE_ prefix.
    for (int i = 0; i < 10; ++i) t += std::string(colours[i]) + " = " + std::to_string(i) + "\n";
    const char* edges[] = {"BOUND_AREA_TOP", "BOUND_AREA_BOTTOM", "BOUND_AREA_RIGHT", "BOUND_AREA_LEFT"};
    for (int i = 0; i < 4; ++i) t += std::string(edges[i]) + " = " + std::to_string(i) + "\n";
    for (const IdName& row : BULLET_KINDS)
        t += "BULLET_IMAGE_" + std::string(row.name) + " = " + std::to_string(row.id) + "\n";
    for (const IdName& row : WEAPON_SHOT_KINDS) t += std::string(row.name) + " = " + std::to_string(row.id) + "\n";
    return t;
}

}  // namespace script
