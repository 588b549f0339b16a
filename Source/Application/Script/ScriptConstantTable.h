#pragma once
// The numbered operations of every Lua C function. One row list (ScriptConstantData.h) gives both
// the C++ codes the C functions dispatch on (enum class <Name>Code) and the rows whose Lua lines
// the bindings emit (k<Name>Table).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Application/Script/ScriptConstantData.h"

namespace script {

struct ScriptConstantRow {
    int32_t id;
    std::string_view name;
};

// How a table's rows are written into Lua: "local FUNC_NAME = id", "FUNC_NAME = id" or "NAME = id".
enum class ScriptConstantForm { Local, Global, Bare };

struct ScriptConstantTable {
    std::string_view label;
    ScriptConstantForm form;
    std::span<const ScriptConstantRow> rows;

    std::size_t size() const { return rows.size(); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    // One line per row in stored order, each ending in "\n".
    std::string luaText() const;
    // The same rows written in another form.
    std::string luaText(ScriptConstantForm lineForm) const;
};

#define KW_SCRIPT_CODE(id, name) name = id,
#define KW_SCRIPT_CODE_TEXT(id, name, text) name = id,
#define KW_SCRIPT_ROW(id, name) ScriptConstantRow{id, #name},
#define KW_SCRIPT_ROW_TEXT(id, name, text) ScriptConstantRow{id, text},
#define KW_SCRIPT_TABLE(Name, label, form, ROWS)                                   \
    enum class Name##Code : int32_t { ROWS(KW_SCRIPT_CODE, KW_SCRIPT_CODE_TEXT) }; \
    inline constexpr ScriptConstantRow k##Name##Rows[] = {ROWS(KW_SCRIPT_ROW, KW_SCRIPT_ROW_TEXT)}; \
    inline constexpr ScriptConstantTable k##Name##Table{label, ScriptConstantForm::form, k##Name##Rows};
KW_SCRIPT_TABLES(KW_SCRIPT_TABLE)
#undef KW_SCRIPT_TABLE

#define KW_SCRIPT_TABLE_REF(Name, label, form, ROWS) k##Name##Table,
// The twenty tables in their stored order.
inline constexpr ScriptConstantTable kScriptConstantTables[] = {KW_SCRIPT_TABLES(KW_SCRIPT_TABLE_REF)};
#undef KW_SCRIPT_TABLE_REF
#undef KW_SCRIPT_CODE
#undef KW_SCRIPT_CODE_TEXT
#undef KW_SCRIPT_ROW
#undef KW_SCRIPT_ROW_TEXT

// The number behind a code, for pushing into Lua or comparing.
template <class Code>
constexpr int32_t codeOf(Code code) {
    return static_cast<int32_t>(code);
}

}  // namespace script
