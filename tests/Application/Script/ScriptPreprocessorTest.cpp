#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "Application/Script/ScriptPreprocessor.h"
#include "Application/Script/ScriptSourceCache.h"

using script::ScriptKind;
using script::ScriptPreprocessor;

namespace {

struct Case {
    ScriptKind kind;
    std::string input;
    std::string output;
};

void expectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        std::string text = c.input;
        ScriptPreprocessor::preprocess(text, static_cast<int>(c.kind));
        EXPECT_EQ(text, c.output) << "kind " << static_cast<int>(c.kind) << " input: " << c.input;
    }
}

constexpr auto Generic = ScriptKind::Generic;
constexpr auto PlayerShoot = ScriptKind::PlayerShootOperator;
constexpr auto Bullet = ScriptKind::Bullet;
constexpr auto BossBullet = ScriptKind::BossBullet;
constexpr auto Timeline = ScriptKind::Timeline;
constexpr auto Minion = ScriptKind::MinionOperator;
constexpr auto Talk = ScriptKind::Talk;
constexpr auto Word = ScriptKind::Word;

TEST(ScriptPreprocessor, DocumentedExamples) {
    expectCases({
        {Bullet, "@Time(<30){x()}", "if (time_count <30) then x() end"},
        {Bullet, "@Time(30){x()}", "if (time_count ==30) then x() end"},
        {Bullet, "@Time::Range(10, 20){x()}", "if between(time_count, 10, 20) then x() end"},
        {BossBullet, "Bullet::shotTrans(id):skip", "shotDoNotTrans()"},
        {BossBullet, "function Bullet::process(time_count)", "function Bullet_process(time_count)"},
        {Generic, "@Include[]@Include[]", "dofile@Include[]"},
        {Talk, "brow:brow:", "brow:"},
        {Bullet, "x = 1:2:3:4", "x = stageLevel(1,2,3,4)"},
        {PlayerShoot, "x = 1:2:3:4", "x = 1:2:3:4"},
        {Bullet, "1:2:3:4:5:6:7:8", "stageLevel(1,2,3,4,5,6,7,8)"},
        {Bullet, "@Loop(3){\nbody()\n}", "for loop_index = 0, 3 - 1 do\n\nbody()\n end"},
        {Minion, "@MinionScriptBullets(-1)->Stage[2]", ""},
        {Minion, "@MinionScriptMovers(0)->Stage[1]",
         "if (stage_id == 1 and Minion.getMovePattern(index) == 0)then Move1_0(index) end\n\t"},
        {Timeline, "@Time(30){x()} @Include[] 1:2:3:4", "@Time(30){x()} @Include[] 1:2:3:4"},
    });
}

TEST(ScriptPreprocessor, IncludesPerKind) {
    expectCases({
        {Generic, "@Include[](\"a\") @Include[#BULLET](\"b\")", "dofile(\"a\") dofile_bullet(\"b\")"},
        {Generic, "@Include[#MINION_OPERATOR](\"m\") @Include[#TALK_ONLY](\"t\") @Include[#WORD_ONLY](\"w\")",
         "dofile_minion_operator(\"m\") dofile_talk(\"t\") dofile_word(\"w\")"},
        {Bullet, "@Include[#BULLET](\"b\") @Include[#BOSS_BULLET](\"c\")",
         "dofile_bullet(\"b\") @Include[#BOSS_BULLET](\"c\")"},
        {BossBullet, "@Include[#BOSS_BULLET](\"c\") @Include[#BULLET](\"b\")",
         "dofile_boss_bullet(\"c\") @Include[#BULLET](\"b\")"},
        {Talk, "@Include[#TALK_ONLY](\"t\") @Include[#WORD_ONLY](\"w\")", "dofile_talk(\"t\") @Include[#WORD_ONLY](\"w\")"},
        {Word, "@Include[#WORD_ONLY](\"w\") @Include[](\"a\") brow:", "dofile_word(\"w\") dofile(\"a\") brow:"},
        {Minion, "@Include[](\"a\") @Include[#BULLET](\"b\")", "dofile(\"a\") @Include[#BULLET](\"b\")"},
        {Talk, "eye:mouth:brow:say('eye:')", "say('')"},
        {static_cast<ScriptKind>(9), "@Include[]", "@Include[]"},
    });
}

TEST(ScriptPreprocessor, PrefixesSkipRulesAndAliases) {
    expectCases({
        {BossBullet, "Bullet::laserTrans(id) : skip", "laserDoNotTrans()"},
        {BossBullet, "Bullet::bendLaserTrans(id):skip Bullet::minionTrans(id) : skip",
         "bendLaserDoNotTrans() minionDoNotTrans()"},
        {BossBullet, "function Bullet::shotTrans(id)", "function Bullet_shotTrans(id)"},
        {Bullet, "function Bullet::process(t)", "function Bullet::process(t)"},
        {PlayerShoot, "function PlayerShoot::process(c)", "function PlayerShoot_process(c)"},
        {Bullet, "@shot.a(IMG.RED, CL.BLUE) @laser.b @bend.c", "et_s.a(BULLET_IMAGE_RED, CL_BLUE) et_l.b et_lc.c"},
        {Talk, "IMG.RED", "IMG.RED"},
    });
}

TEST(ScriptPreprocessor, TimeDirectivesAndHoming) {
    expectCases({
        {Bullet, "@Time(>5){x()}", "if (time_count >5) then x() end"},
        {Bullet, "@Time::End(9){x()}", "if (time_count <9) then x() end"},
        {Bullet, "@Time::Start(9){x()}", "if (time_count >9) then x() end"},
        {Bullet, "@Interval(10){x()}", "if (0 == time_count % 10) then x() end"},
        {Bullet, "@Interval2(10, 3){x()}", "if isInterval(time_count, 10, 3) then x() end"},
        {PlayerShoot, "@StageCount(2){x()}", "if isTime(2) then x() end"},
        {Bullet, "@Homing(Player)(a) @Homing(Player->Boss)(b) @Homing(Shot->)(c)",
         "homingPosToPlayer(a) homingPlayerToBoss(b) homingShotToPos(c)"},
        {Bullet, "@Homing(Boss->BendLaser) @Homing(Minion->Minion) @->interval",
         "homingBossToBendLaser homingMinionToMinion getInterval()"},
        {Bullet, "@Time(1){a()} @Time(2){b()}", "if (time_count ==1) then a() end if (time_count ==2) then b() end"},
    });
}

TEST(ScriptPreprocessor, NumberLists) {
    expectCases({
        {Bullet, "s = 1.5:2.5:3.5:4.5", "s = stageLevel(1.5,2.5,3.5,4.5)"},
        {BossBullet, "a(100:80:60:40, 1:2:3:4)", "a(stageLevel(100,80,60,40), stageLevel(1,2,3,4))"},
        {Bullet, "1:2:3", "1:2:3"},
        {Minion, "1:2:3:4", "1:2:3:4"},
    });
}

TEST(ScriptPreprocessor, BlocksAndLoops) {
    expectCases({
        // A "}" inside an if-block closes it: plain text, no parser.
        {Bullet, "@Time(5){t = {1}}", "if (time_count ==5) then t = {1 end}"},
        {Bullet, "if(a){b()}", "if (a) then b() end"},
        {Bullet, "if a then b() end", "if a then b() end"},
        {Bullet, "@Loop(2){\nf(@->index)\n}", "for loop_index = 0, 2 - 1 do\n\nf(loop_index)\n end"},
        // Nested loops: the outer end takes the inner brace, and the ends still pair up.
        {Bullet, "@Loop(2){\n@Loop(3){\nx()\n}\n}",
         "for loop_index = 0, 2 - 1 do\n\nfor loop_index = 0, 3 - 1 do\n\nx()\n end\n end"},
        {Bullet, "@Loop(f(2)){\nx\n}", "for loop_index = 0, f(2 - 1 do\n\nx\n end"},
        {Bullet, "@Loop(3){ x() }", "@Loop(3) { x() }"},
    });
}

// The block rules as they read: edits in place, each search going on in the changed text.
void ifBlocksInPlace(std::string& text) {
    for (std::size_t a = 0;;) {
        const std::size_t b = text.find("if ", a);
        if (b == std::string::npos) return;
        const std::size_t open = text.find(") {", b);
        if (open == std::string::npos || text.find('}', b) == std::string::npos) return;
        text.replace(open, 3, ") then ");
        text.replace(text.find('}', b), 1, " end");
        a = b + 3;
    }
}

void loopsInPlace(std::string& text) {
    const std::string head = "@Loop(";
    for (std::size_t a = 0;;) {
        a = text.find(head, a);
        if (a == std::string::npos) return;
        const std::size_t b = text.find(')', a);
        if (b == std::string::npos) return;
        const std::size_t c = text.find('\n', b);
        if (c == std::string::npos) return;
        const std::string count = text.substr(a + head.size(), b - a - head.size());
        const std::string header = "for loop_index = 0, " + count + " - 1 do\n";
        text.replace(a, c - a, header);
        const std::size_t close = text.find('}', a + header.size());
        if (close != std::string::npos) text.replace(close, 1, " end");
    }
}

// One to `most` pieces drawn at random, joined.
template <std::size_t N>
std::string randomText(std::mt19937& random, const char* const (&pieces)[N], unsigned most) {
    std::string text;
    const unsigned length = 1 + static_cast<unsigned>(random() % most);
    for (unsigned i = 0; i < length; ++i) text += pieces[random() % N];
    return text;
}

// Texts made of the pieces the rules look for, also where one rule's edit makes or swallows
// another's pattern: a count holding "@Loop(" ("@Loop(@Loop(x)"), an "if}" whose "}" becomes
// " end" and so a new "if ".
TEST(ScriptPreprocessor, BlockRulesGiveWhatTheirEditsInPlaceGive) {
    const char* pieces[] = {"@Loop(", "@Loop(", ")", "\n", "}", "if ", "if", ") {", "{", "x", "@", "(", " "};
    std::mt19937 random(11);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(random, pieces, 24);
        std::string ifs = text, expectedIfs = text;
        ScriptPreprocessor::rewriteIfBlocks(ifs);
        ifBlocksInPlace(expectedIfs);
        ASSERT_EQ(ifs, expectedIfs) << "if blocks of: " << text;
        std::string loops = text, expectedLoops = text;
        ScriptPreprocessor::rewriteLoops(loops);
        loopsInPlace(expectedLoops);
        ASSERT_EQ(loops, expectedLoops) << "loops of: " << text;
    }
}

// Difficulty lists are the matches of their regular expressions, searched on after each one;
// random texts of digits, colons and other characters against std::regex.
std::string listsByRegex(const std::string& text, const std::regex& list) {
    std::string out;
    std::size_t copied = 0;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), list); m != std::sregex_iterator(); ++m) {
        std::string values = m->str();
        std::replace(values.begin(), values.end(), ':', ',');
        out += text.substr(copied, static_cast<std::size_t>(m->position()) - copied) + "stageLevel(" + values + ")";
        copied = static_cast<std::size_t>(m->position() + m->length());
    }
    return out + text.substr(copied);
}

TEST(ScriptPreprocessor, DifficultyListsAreTheMatchesOfTheirExpressions) {
    const std::regex floats(R"(\d+.\d+:\d+.\d+:\d+.\d+:\d+.\d+)");
    const std::regex integers(R"(\d+:\d+:\d+:\d+)");
    const char* pieces[] = {"1", "23", "0", "456", ":", ":", ".", ",", " ", "x", "\n", "\r"};
    std::mt19937 random(3);
    for (int round = 0; round < 4000; ++round) {
        const std::string text = randomText(random, pieces, 28);
        std::string f = text, i = text;
        ScriptPreprocessor::replaceFloatLists(f);
        ScriptPreprocessor::replaceIntegerLists(i);
        ASSERT_EQ(f, listsByRegex(text, floats)) << "float lists of: " << text;
        ASSERT_EQ(i, listsByRegex(text, integers)) << "integer lists of: " << text;
    }
}

// Long digit runs that never make a list: around colons every split of every run was tried
// again for each start (minutes for a few hundred digits), and a long run alone was searched
// again from each of its digits (seconds for 40,000). A run is now searched from its start only.
TEST(ScriptPreprocessor, LongDigitRunsThatMakeNoListStayQuick) {
    const std::string run(400, '2'), longRun(100000, '7');
    const std::string texts[] = {
        "x = 1" + run + ":" + run + "0" + run + ":" + run + "\n",
        "x = " + longRun + "\n",
        "x = " + longRun + ":1:2\n",
        "x = 1:2:" + longRun + "\n",
    };
    for (const std::string& text : texts) {
        const auto start = std::chrono::steady_clock::now();
        std::string f = text, i = text;
        ScriptPreprocessor::replaceFloatLists(f);
        ScriptPreprocessor::replaceIntegerLists(i);
        EXPECT_EQ(f, text) << text.substr(0, 40);
        EXPECT_EQ(i, text) << text.substr(0, 40);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << text.substr(0, 40);
    }
}

// The line rules replace "@->index" before the if and loop rules run: random texts of the
// marks of all three, and pieces of "@->index" that the block rules' edits could join, give
// what the rules give in their written order.
TEST(ScriptPreprocessor, LoopIndexRuleGivesTheSameBeforeTheBlockRules) {
    const char* pieces[] = {"@Loop(", ")", "\n", "}", "if ", "if", ") {", "{", "@->index", "@->", "index",
                            "@->ind", "ex", "@", "x", " ", "("};
    std::mt19937 random(5);
    for (int round = 0; round < 10000; ++round) {
        const std::string text = randomText(random, pieces, 24);
        std::string after = text, before = text;
        ScriptPreprocessor::rewriteIfBlocks(after);
        ScriptPreprocessor::rewriteLoops(after);
        ScriptPreprocessor::replaceLoopIndex(after);
        ScriptPreprocessor::replaceLoopIndex(before);
        ScriptPreprocessor::rewriteIfBlocks(before);
        ScriptPreprocessor::rewriteLoops(before);
        ASSERT_EQ(before, after) << "of: " << text;
    }
}

// Counts that hold "@Loop(" again and again, each header running on to the next line's ")",
// and many "if}": as edits in place each costs the whole text; here the text's length once.
TEST(ScriptPreprocessor, HostileBlocksCostTheirLengthOnce) {
    std::string loops;
    for (int i = 0; i < 20000; ++i) loops += "@Loop(";
    for (int i = 0; i < 20000; ++i) loops += "x)\n}";
    std::string ifs;
    for (int i = 0; i < 40000; ++i) ifs += "if x) {if}";
    const auto start = std::chrono::steady_clock::now();
    ScriptPreprocessor::rewriteLoops(loops);
    ScriptPreprocessor::rewriteIfBlocks(ifs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Done as edits in place, this takes minutes.
    EXPECT_LT(seconds, 5.0);
    const std::string header = "for loop_index = 0, ", last = "x - 1 do\n\n end";
    EXPECT_EQ(loops.rfind(header), 19999 * header.size());
    EXPECT_EQ(loops.compare(loops.size() - last.size(), last.size(), last), 0);
    EXPECT_EQ(ifs.rfind("if x) then if end"), ifs.size() - 17);
}

// The line map gives the line of the file each line of the result comes from: made text
// counts as the line it replaces. Files whose lines all stay get no map.
TEST(ScriptPreprocessor, LineMapsGiveEachLinesFileLine) {
    struct LineCase {
        ScriptKind kind;
        std::string input;
        std::vector<int> lines;
    };
    const LineCase cases[] = {
        {Bullet, "x\n@Loop(3){\ny\n}\nz", {1, 2, 2, 3, 4, 5}},
        {Minion, "a\n@IncludeMinionBullet(1)->Stage[1]\nb", {1, 2, 2, 2, 3}},
        {Minion, "@MinionScriptMovers(1)->Stage[2]\n@Loop(2){\n}\nbad", {1, 1, 1, 2, 2, 3, 4}},
        // A table whose stage mark is on a later line: the lines it spans are one.
        {Minion, "@IncludeMinionMover(1)\n)->Stage[3]\nx", {1, 1, 2, 3}},
        {BossBullet, "@Time(1){x}\nif(a){\n}\n@->index", {}},
        {Minion, "@Include[](\"/a.lua\")\nx", {}},
    };
    for (const LineCase& c : cases) {
        std::string text = c.input, plain = c.input;
        std::vector<int> lines = {99};
        ScriptPreprocessor::preprocess(text, static_cast<int>(c.kind), lines);
        ScriptPreprocessor::preprocess(plain, static_cast<int>(c.kind));
        EXPECT_EQ(text, plain) << "the map changes nothing in the text: " << c.input;
        EXPECT_EQ(lines, c.lines) << c.input;
        if (!lines.empty()) {
            const auto textLines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
            EXPECT_EQ(lines.size(), textLines) << c.input;
        }
    }
}

TEST(ScriptPreprocessor, MinionMacros) {
    expectCases({
        {Minion, "@IncludeMinionBullet(1)->Stage[4] dropped\nnext",
         "dofile_bullet(\"/Script/MinionOperation/Stage4/Bullet/at_0.lua\")\n"
         "dofile_bullet(\"/Script/MinionOperation/Stage4/Bullet/at_1.lua\")\n\nnext"},
        {Minion, "@IncludeMinionMover(0)->Stage[2]", "dofile_bullet(\"/Script/MinionOperation/Stage2/Mover/at_0.lua\")\n"},
        {Minion, "@MinionScriptBullets(1)->Stage[2]",
         "if (stage_id == 2 and Minion.getBulletPattern(index) == 0)then Bullet2_0(index) end\n\t"
         "if (stage_id == 2 and Minion.getBulletPattern(index) == 1)then Bullet2_1(index) end\n\t"},
        {Minion, "@MinionScriptShotTranses(1)->Stage[3]",
         "\n\tif (stage_id == 3 and Shot.isFlag(id))then\n"
         "\t\tif (Shot.getState1(id) == 0)then ShotTrans3_0(id) end\n"
         "\t\tif (Shot.getState1(id) == 1)then ShotTrans3_1(id) end\n\tend\n"},
        {Minion, "@MinionScriptLaserTranses(-1)->Stage[3]", "\n\tif (stage_id == 3 and Laser.isFlag(id))then\n\tend\n"},
        {Minion, "@MinionScriptMovers( +1x)->Stage[5]",
         "if (stage_id == 5 and Minion.getMovePattern(index) == 0)then Move5_0(index) end\n\t"
         "if (stage_id == 5 and Minion.getMovePattern(index) == 1)then Move5_1(index) end\n\t"},
        {Minion, "@MinionScriptMovers(2)", "@MinionScriptMovers(2)"},
        {Minion, "@MinionScriptMovers(abc)->Stage[1",
         "if (stage_id == 1 and Minion.getMovePattern(index) == 0)then Move1_0(index) end\n\t"},
    });
}

TEST(ScriptPreprocessor, HostileMinionCountsStayBounded) {
    std::string huge = "@IncludeMinionBullet(99999999999999)->Stage[1]";
    ScriptPreprocessor::preprocess(huge, static_cast<int>(Minion));
    std::size_t lines = 0;
    for (char c : huge) lines += c == '\n';
    EXPECT_EQ(lines, static_cast<std::size_t>(ScriptPreprocessor::kMaxMinionEntries));

    // A stage text holding the macro's own head expands once and stops.
    std::string self = "@MinionScriptMovers(0)->Stage[@MinionScriptMovers(]";
    ScriptPreprocessor::preprocess(self, static_cast<int>(Minion));
    EXPECT_NE(self.find("Move@MinionScriptMovers(_0"), std::string::npos);

    // Long stage texts in many tables would make hundreds of megabytes: tables expand while
    // the text stays within its limit, and the rest stay as written.
    const std::string row = "@MinionScriptMovers(999)->Stage[" + std::string(200, '7') + "]\n";
    std::string many;
    for (int i = 0; i < 20; ++i) many += row;
    ScriptPreprocessor::preprocess(many, static_cast<int>(Minion));
    EXPECT_LE(many.size(), ScriptPreprocessor::kMaxExpandedBytes);
    EXPECT_NE(many.find("Move" + std::string(200, '7') + "_999(index)"), std::string::npos) << "the first expands";
    EXPECT_NE(many.find(row), std::string::npos) << "a later one stays";

    // A thread may set a smaller limit (a harness running many texts); what the game reads
    // keeps the default.
    const std::string table = "@IncludeMinionBullet(99)->Stage[1]";
    std::string limited = table, plain = table;
    ScriptPreprocessor::setExpansionLimit(1024);
    ScriptPreprocessor::preprocess(limited, static_cast<int>(Minion));
    ScriptPreprocessor::setExpansionLimit(ScriptPreprocessor::kMaxExpandedBytes);
    ScriptPreprocessor::preprocess(plain, static_cast<int>(Minion));
    EXPECT_EQ(limited, table);
    EXPECT_NE(plain.find("at_99.lua"), std::string::npos);
}

TEST(ScriptPreprocessor, ReplaceAllResumesPastPatternOrReplacement) {
    std::string a = "aaaa";
    ScriptPreprocessor::replaceAll(a, "aa", "b");
    EXPECT_EQ(a, "baa");  // resumes two past the match, beyond the shorter replacement
    std::string b = "aaaa";
    ScriptPreprocessor::replaceAllPastReplacement(b, "aa", "b");
    EXPECT_EQ(b, "bb");
    std::string d = "abb";  // the search resumes inside the inserted text and matches across it
    ScriptPreprocessor::replaceAll(d, "ab", "xxa");
    EXPECT_EQ(d, "xxxxa");
    std::string c = "xyz";
    ScriptPreprocessor::replaceAll(c, "", "q");
    EXPECT_EQ(c, "xyz");
}

// A large script runs its line rules a piece at a time: the result is what the rules give
// over the whole text, also where a match at a line's end makes the search skip the start of
// the next line (a pattern longer than its replacement) and that line opens a new piece.
TEST(ScriptPreprocessor, LargeScriptsGiveWhatTheRulesGiveOverTheWholeText) {
    const char* pieces[] = {"@Include[]", "@Include[#BOSS_BULLET]", "Bullet::shotTrans(id):skip", "Bullet::",
                            "@shot.", "@bend.", "IMG.", "CL.", "@Time(", "@Interval2(", "@Homing(Shot->Player)",
                            "@->interval", "1.5:2.0:2.5:3.0", "4:6:8:10", "if(", "){", "if x ) {", "}", "@Loop(3){\n",
                            "@->index", " ", "x", "(", ")", "\n", "\n"};
    std::mt19937 random(7);
    std::string script;
    while (script.size() < 200000) script += pieces[random() % std::size(pieces)];
    // Whole lines of nothing but a long pattern, so some fall right on a piece's end.
    for (int i = 0; i < 4000; ++i) script += i % 3 ? "@Include[]\n" : "Bullet::shotTrans(id):skip\n";

    std::string whole = script;
    for (const auto& [pattern, replacement] :
         {std::pair{"@Include[]", "dofile"}, {"@Include[#BOSS_BULLET]", "dofile_boss_bullet"},
          {"Bullet::shotTrans(id):skip", "shotDoNotTrans()"}, {"Bullet::laserTrans(id):skip", "laserDoNotTrans()"},
          {"Bullet::bendLaserTrans(id):skip", "bendLaserDoNotTrans()"},
          {"Bullet::minionTrans(id):skip", "minionDoNotTrans()"}, {"Bullet::shotTrans(id) : skip", "shotDoNotTrans()"},
          {"Bullet::laserTrans(id) : skip", "laserDoNotTrans()"},
          {"Bullet::bendLaserTrans(id) : skip", "bendLaserDoNotTrans()"},
          {"Bullet::minionTrans(id) : skip", "minionDoNotTrans()"}, {"Bullet::", "Bullet_"}})
        ScriptPreprocessor::replaceAll(whole, pattern, replacement);
    ScriptPreprocessor::replaceAliases(whole);
    ScriptPreprocessor::replaceTimeDirectives(whole);
    ScriptPreprocessor::replaceFloatLists(whole);
    ScriptPreprocessor::replaceIntegerLists(whole);
    ScriptPreprocessor::rewriteBlocks(whole);

    std::string pieced = script;
    ScriptPreprocessor::preprocess(pieced, static_cast<int>(BossBullet));
    ASSERT_EQ(pieced.size(), whole.size());
    EXPECT_TRUE(pieced == whole);
}

}  // namespace
