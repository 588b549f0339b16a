#pragma once
// What the four bullet bindings share: a pointer to the pool's bullet list and the get/set
// operations every bullet kind has. Each operation checks the index at -3 against the list,
// then sets from the value at -4 or pushes the field (numbers always as Lua floats).
#include <lua.hpp>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/Script/GameObjectScript.h"

namespace script {

// One function pair of a bullet prelude: X.set<name>(param) and X.<getter><name>(id).
// A null code makes the pair call nothing (the setter returns nothing, the getter nil).
struct BulletPreludeRow {
    const char* name;
    const char* param;
    const char* getter;  // "get" or "is"; null for a setter alone
    const char* code;
};

// The id, spawn, setter/getter and clear functions of a bullet table.
std::string bulletPreludeText(const std::string& table, const std::string& cursor, const std::string& func,
                              const std::string& prefix, std::span<const BulletPreludeRow> rows, bool withSpawn);
// Property library, colours, bound edges, bullet image kinds and weapon shot kinds.
std::string bulletConstantsText();

template <class Bullets>
class GOBulletScript;

template <class T>
class GOBulletScript<std::vector<std::shared_ptr<T>>> {
public:
    using Bullets = std::vector<std::shared_ptr<T>>;

    static void setBullets(const Bullets* bullets) { bullets_ = bullets; }
    static const Bullets* getBullets() { return bullets_; }

    // The bullet named at -3, or null when the index lies outside the pool.
    static T* target(lua_State* state) {
        if (bullets_ == nullptr) return nullptr;
        const int index = GameObjectScript::getObjectIndex(state);
        if (index < 0 || index >= static_cast<int>(bullets_->size())) return nullptr;
        return (*bullets_)[static_cast<std::size_t>(index)].get();
    }

    // The shared steps on one field: set reads -4, get pushes.
    template <class Get, class Set>
    static void number(lua_State* state, Get get, Set set) {
        T* bullet = target(state);
        if (bullet == nullptr) return;
        ScriptWrapper stack = GameObjectScript::stackOf(state);
        if (GameObjectScript::getSetFlag(state))
            set(*bullet, stack.toFloat(-4));
        else
            stack.pushNumber(static_cast<double>(get(*bullet)));
    }
    template <class Get, class Set>
    static void integer(lua_State* state, Get get, Set set) {
        T* bullet = target(state);
        if (bullet == nullptr) return;
        ScriptWrapper stack = GameObjectScript::stackOf(state);
        if (GameObjectScript::getSetFlag(state))
            set(*bullet, stack.toInteger(-4));
        else
            stack.pushNumber(static_cast<double>(get(*bullet)));
    }
    template <class Get, class Set>
    static void flag(lua_State* state, Get get, Set set) {
        T* bullet = target(state);
        if (bullet == nullptr) return;
        ScriptWrapper stack = GameObjectScript::stackOf(state);
        if (GameObjectScript::getSetFlag(state))
            set(*bullet, stack.toBoolean(-4));
        else
            stack.pushBoolean(get(*bullet));
    }

    static void l_Flag(lua_State* s) {
        flag(s, [](T& b) { return b.isActive(); }, [](T& b, bool v) { b.setActive(v); });
    }
    static void l_X(lua_State* s) {
        number(s, [](T& b) { return b.getX(); }, [](T& b, float v) { b.setX(v); });
    }
    // y in 2D mode, z in 3D mode.
    static void l_Y(lua_State* s) {
        number(s, [](T& b) { return b.getVertical(); }, [](T& b, float v) { b.setVertical(v); });
    }
    static void l_Z(lua_State* s) {
        number(s, [](T& b) { return b.getZ(); }, [](T& b, float v) { b.setZ(v); });
    }
    // Set in 3D mode scales by the 3D factor; get returns what is stored.
    static void l_Size(lua_State* s) {
        number(
            s, [](T& b) { return b.getSize(); },
            [](T& b, float v) {
                const GameMasterHandler& handler = *b.getHandler();
                b.setSize(handler.is2DMode() ? v : v * handler.getScale3D());
            });
    }
    static void l_Color(lua_State* s) {
        integer(s, [](T& b) { return b.getColor(); }, [](T& b, int v) { b.setColor(v); });
    }
    static void l_Type(lua_State* s) {
        integer(s, [](T& b) { return b.getIndex(); }, [](T& b, int v) { b.setIndex(v); });
    }
    static void l_Speed(lua_State* s) {
        number(s, [](T& b) { return b.getSpeed(); }, [](T& b, float v) { b.setSpeed(v); });
    }
    static void l_GrazeState(lua_State* s) {
        integer(s, [](T& b) { return b.getGrazeState(); }, [](T& b, int v) { b.setGrazeState(v); });
    }
    static void l_Angle(lua_State* s) {
        number(s, [](T& b) { return b.getAngle(); }, [](T& b, float v) { b.setAngle(v); });
    }
    static void l_Count(lua_State* s) {
        integer(s, [](T& b) { return b.getFrameCount(); }, [](T& b, int v) { b.setFrameCount(v); });
    }
    static void l_State1(lua_State* s) {
        integer(s, [](T& b) { return b.getState(); }, [](T& b, int v) { b.setState(v); });
    }
    static void l_State2(lua_State* s) {
        integer(s, [](T& b) { return b.getState2(); }, [](T& b, int v) { b.setState2(v); });
    }
    static void l_Bound(lua_State* s) {
        flag(s, [](T& b) { return b.isBound(); }, [](T& b, bool v) { b.setBound(v); });
    }
    static void l_BoundAreaType(lua_State* s) {
        integer(s, [](T& b) { return b.getBoundAreaType(); }, [](T& b, int v) { b.setBoundAreaType(v); });
    }
    static void l_BoundCount(lua_State* s) {
        integer(s, [](T& b) { return b.getBoundCount(); }, [](T& b, int v) { b.setBoundCount(v); });
    }
    static void l_ThrowFieldCount(lua_State* s) {
        integer(s, [](T& b) { return b.getThrowFieldCount(); }, [](T& b, int v) { b.setThrowFieldCount(v); });
    }
    static void l_Extinction(lua_State* s) {
        flag(s, [](T& b) { return b.isExtinction(); }, [](T& b, bool v) { b.setExtinction(v); });
    }
    static void l_ReserveAngle(lua_State* s) {
        number(s, [](T& b) { return b.getReserveAngle(); }, [](T& b, float v) { b.setReserveAngle(v); });
    }
    static void l_MeleeProtect(lua_State* s) {
        flag(s, [](T& b) { return b.isMeleeProtect(); }, [](T& b, bool v) { b.setMeleeProtect(v); });
    }
    // Stored as a whole number.
    static void l_CameraAngleWeight(lua_State* s) {
        number(s, [](T& b) { return b.getCameraAngleWeight(); },
               [](T& b, float v) { b.setCameraAngleWeight(std::trunc(v)); });
    }

private:
    inline static const Bullets* bullets_ = nullptr;
};

}  // namespace script
