/*
 * Checks that export file names drop leading zeros, so 07:05:09 becomes "759" after the date. It
 * also checks that a script name keeps its folder and is placed under /Script/Event with ".lua"
 * added.
 */
#include <gtest/gtest.h>

#include "Application/ObjectAction/Editor/Novel/NovelEditScriptLoadAction.h"

using act::NovelEditScriptLoadAction;

TEST(NovelEditScriptLoadAction, ExportNamesHaveNoLeadingZerosAndScriptNamesKeepTheirFolders) {
    struct Case {
        LibHelper::DateTime time;
        const char* name;
    };
    for (const Case& c : {Case{{2025, 1, 1, 7, 5, 9}, "2025-1-1 759.lua"},
                          Case{{2026, 12, 14, 23, 59, 0}, "2026-12-14 23590.lua"}})
        EXPECT_EQ(NovelEditScriptLoadAction::exportFileName(c.time), c.name);
    EXPECT_EQ(NovelEditScriptLoadAction::scriptPathOf("stage1/talk_0"), "/Script/Event/stage1/talk_0.lua");
}
