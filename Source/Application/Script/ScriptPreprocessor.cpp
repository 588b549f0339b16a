#include "Application/Script/ScriptPreprocessor.h"

#include <algorithm>
#include <regex>
#include <utility>

namespace script {

namespace {

// Four difficulty values written as a:b:c:d, floats before integers.
const std::regex kFloatList(R"((\d+).(\d+):(\d+).(\d+):(\d+).(\d+):(\d+).(\d+))", std::regex::ECMAScript);
const std::regex kIntegerList(R"((\d+):(\d+):(\d+):(\d+))", std::regex::ECMAScript);

void replaceLists(std::string& text, const std::regex& list) {
    // A replacement holds no colon and starts with a letter, so no match can begin before its end
    // or inside it: searching on after each match finds what a search from the start would.
    std::string out;
    auto from = text.cbegin();
    std::smatch match;
    while (std::regex_search(from, text.cend(), match, list)) {
        std::string values = match.str(0);
        std::replace(values.begin(), values.end(), ':', ',');
        out.append(from, match[0].first);
        out += "stageLevel(" + values + ")";
        from = match[0].second;
    }
    if (from == text.cbegin()) return;
    out.append(from, text.cend());
    text.swap(out);
}

// True when a match could begin in the replacement at or after offset `from`.
bool matchCanStartIn(const std::string& replacement, std::size_t from, const std::string& pattern) {
    for (std::size_t k = from; k < replacement.size(); ++k) {
        const std::size_t n = std::min(pattern.size(), replacement.size() - k);
        if (replacement.compare(k, n, pattern, 0, n) == 0) return true;
    }
    return false;
}

// Replaces every occurrence; after a match the search resumes `resume` characters past the
// match position in the changed text. Builds the result in one pass.
void replaceResuming(std::string& text, const std::string& pattern, const std::string& replacement,
                     std::size_t start, std::size_t resume) {
    if (pattern.empty()) return;
    std::size_t at = text.find(pattern, start);
    if (at == std::string::npos) return;
    // The search would look into the inserted text: change it in place, unless the inserted text
    // holds the whole pattern there, which would repeat without end.
    if (resume < replacement.size() && matchCanStartIn(replacement, resume, pattern) &&
        replacement.find(pattern, resume) == std::string::npos) {
        for (; at != std::string::npos; at = text.find(pattern, at + resume)) text.replace(at, pattern.size(), replacement);
        return;
    }
    // Where the search resumes, counted in the unchanged text from the match position.
    const std::size_t skip = resume >= replacement.size() ? resume - replacement.size() + pattern.size() : pattern.size();
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (; at != std::string::npos; at = text.find(pattern, at + skip)) {
        out.append(text, copied, at - copied);
        out += replacement;
        copied = at + pattern.size();
    }
    out.append(text, copied, std::string::npos);
    text.swap(out);
}

// The count of a minion macro: leading blanks, an optional sign, digits; 0 when there are none.
long long readCount(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
    return negative ? -value : value;
}

// Expands every "<head>N)->Stage[S]" line: makeEntries(S, entries) gives the text put in its place.
template <class Make>
void expandMinionMacro(std::string& text, const std::string& head, Make makeEntries) {
    const std::string stageMark = ")->Stage[";
    std::size_t from = 0;
    while (true) {
        const std::size_t m = text.find(head, from);
        if (m == std::string::npos) return;
        const std::size_t s = text.find(stageMark, m);
        if (s == std::string::npos) return;
        std::size_t t = text.find(']', s);
        if (t == std::string::npos) t = text.size();
        const long long n = readCount(text.substr(m + head.size(), s - m - head.size()));
        const std::string stage = text.substr(s + stageMark.size(), t - s - stageMark.size());
        const int entries = n < 0 ? 0 : static_cast<int>(std::min<long long>(n, ScriptPreprocessor::kMaxMinionEntries - 1) + 1);
        const std::string expansion = makeEntries(stage, entries);
        std::size_t lineEnd = text.find('\n', s);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        text.replace(m, lineEnd - m, expansion);
        // Go on after the expansion, so a stage text that holds the head cannot repeat forever.
        from = m + expansion.size();
    }
}

std::string minionIncludes(const std::string& stage, int entries, const char* folder) {
    std::string out;
    for (int i = 0; i < entries; ++i)
        out += "dofile_bullet(\"/Script/MinionOperation/Stage" + stage + "/" + folder + "/at_" + std::to_string(i) +
               ".lua\")\n";
    return out;
}

std::string minionDispatch(const std::string& stage, int entries, const char* head, const char* getter,
                           const char* function) {
    std::string out;
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        out += std::string(head) + stage + " and Minion." + getter + "(index) == " + n + ")then " + function + stage +
               "_" + n + "(index) end\n\t";
    }
    return out;
}

std::string minionTranses(const std::string& stage, int entries, const char* object, const char* function) {
    const std::string obj = object;
    std::string out = "\n\tif (stage_id == " + stage + " and " + obj + ".isFlag(id))then\n";
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        out += "\t\tif(" + obj + ".getState1(id) == " + n + ")then " + function + stage + "_" + n + "(id) end\n";
    }
    out += "\tend\n";
    return out;
}

}  // namespace

void ScriptPreprocessor::preprocess(std::string& text, int kind) {
    switch (kind) {
        case 0: preprocessGeneric(text); break;
        case 1: preprocessPlayerShoot(text); break;
        case 2: preprocessBullet(text); break;
        case 3: preprocessBossBullet(text); break;
        case 5: preprocessMinionOperator(text); break;
        case 6: preprocessTalk(text); break;
        case 7: preprocessWord(text); break;
        default: break;  // timeline files and unknown kinds stay as written
    }
}

void ScriptPreprocessor::preprocessGeneric(std::string& text) {
    replaceAll(text, "@Include[]", "dofile");
    replaceAll(text, "@Include[#BULLET]", "dofile_bullet");
    replaceAll(text, "@Include[#MINION_OPERATOR]", "dofile_minion_operator");
    replaceAll(text, "@Include[#TALK_ONLY]", "dofile_talk");
    replaceAll(text, "@Include[#WORD_ONLY]", "dofile_word");
}

void ScriptPreprocessor::preprocessPlayerShoot(std::string& text) {
    replaceAll(text, "PlayerShoot::", "PlayerShoot_");
    replaceAliases(text);
    replaceTimeDirectives(text);
    rewriteBlocks(text);
}

void ScriptPreprocessor::preprocessBullet(std::string& text) {
    replaceAll(text, "@Include[]", "dofile");
    replaceAll(text, "@Include[#BULLET]", "dofile_bullet");
    replaceAliases(text);
    replaceTimeDirectives(text);
    replaceFloatLists(text);
    replaceIntegerLists(text);
    rewriteBlocks(text);
}

void ScriptPreprocessor::preprocessBossBullet(std::string& text) {
    replaceAll(text, "@Include[]", "dofile");
    replaceAll(text, "@Include[#BOSS_BULLET]", "dofile_boss_bullet");
    static const std::pair<const char*, const char*> skips[] = {
        {"Bullet::shotTrans(id):skip", "shotDoNotTrans()"},
        {"Bullet::laserTrans(id):skip", "laserDoNotTrans()"},
        {"Bullet::bendLaserTrans(id):skip", "bendLaserDoNotTrans()"},
        {"Bullet::minionTrans(id):skip", "minionDoNotTrans()"},
        {"Bullet::shotTrans(id) : skip", "shotDoNotTrans()"},
        {"Bullet::laserTrans(id) : skip", "laserDoNotTrans()"},
        {"Bullet::bendLaserTrans(id) : skip", "bendLaserDoNotTrans()"},
        {"Bullet::minionTrans(id) : skip", "minionDoNotTrans()"},
    };
    for (const auto& [pattern, replacement] : skips) replaceAll(text, pattern, replacement);
    replaceAll(text, "Bullet::", "Bullet_");
    replaceAliases(text);
    replaceTimeDirectives(text);
    replaceFloatLists(text);
    replaceIntegerLists(text);
    rewriteBlocks(text);
}

void ScriptPreprocessor::preprocessMinionOperator(std::string& text) {
    replaceAll(text, "@Include[]", "dofile");
    expandIncludeMinionBullet(text);
    expandIncludeMinionMover(text);
    expandMinionScriptBullets(text);
    expandMinionScriptShotTranses(text);
    expandMinionScriptLaserTranses(text);
    expandMinionScriptMovers(text);
    rewriteBlocks(text);
}

void ScriptPreprocessor::preprocessTalk(std::string& text) {
    replaceAll(text, "@Include[]", "dofile");
    replaceAll(text, "@Include[#TALK_ONLY]", "dofile_talk");
    replaceAll(text, "brow:", "");
    replaceAll(text, "eye:", "");
    replaceAll(text, "mouth:", "");
}

void ScriptPreprocessor::preprocessWord(std::string& text) {
    replaceAll(text, "@Include[]", "dofile");
    replaceAll(text, "@Include[#WORD_ONLY]", "dofile_word");
}

void ScriptPreprocessor::replaceAll(std::string& text, const std::string& pattern, const std::string& replacement,
                                    std::size_t start) {
    replaceResuming(text, pattern, replacement, start, pattern.size());
}

void ScriptPreprocessor::replaceAllPastReplacement(std::string& text, const std::string& pattern,
                                                   const std::string& replacement, std::size_t start) {
    replaceResuming(text, pattern, replacement, start, replacement.size());
}

void ScriptPreprocessor::replaceAliases(std::string& text) {
    replaceAll(text, "@shot.", "et_s.");
    replaceAll(text, "@laser.", "et_l.");
    replaceAll(text, "@bend.", "et_lc.");
    replaceAll(text, "IMG.", "BULLET_IMAGE_");
    replaceAll(text, "CL.", "CL_");
}

void ScriptPreprocessor::replaceTimeDirectives(std::string& text) {
    static const std::pair<const char*, const char*> conditions[] = {
        {"@Time(<", "if (time_count <"},
        {"@Time(>", "if (time_count >"},
        {"@Time(", "if (time_count =="},
        {"@Time::Range(", "if between(time_count, "},
        {"@Time::End(", "if (time_count <"},
        {"@Time::Start(", "if (time_count >"},
        {"@Interval(", "if (0 == time_count % "},
        {"@Interval2(", "if isInterval(time_count, "},
        {"@StageCount(", "if isTime("},
    };
    for (const auto& [pattern, replacement] : conditions) replaceAllPastReplacement(text, pattern, replacement);

    static const std::pair<const char*, const char*> homing[] = {
        {"@Homing(Player)", "homingPosToPlayer"},
        {"@Homing(Boss)", "homingPosToBoss"},
        {"@Homing(Minion)", "homingPosToMinion"},
        {"@Homing(Shot->Player)", "homingShotToPlayer"},
        {"@Homing(Shot->Boss)", "homingShotToBoss"},
        {"@Homing(Shot->Minion)", "homingShotToMinion"},
        {"@Homing(Shot->)", "homingShotToPos"},
        {"@Homing(Laser->Player)", "homingLaserToPlayer"},
        {"@Homing(Laser->Boss)", "homingLaserToBoss"},
        {"@Homing(Laser->Minion)", "homingLaserToMinion"},
        {"@Homing(Laser->)", "homingLaserToPos"},
        {"@Homing(BendLaser->Player)", "homingBendLaserToPlayer"},
        {"@Homing(BendLaser->Boss)", "homingBendLaserToBoss"},
        {"@Homing(BendLaser->Minion)", "homingBendLaserToMinion"},
        {"@Homing(BendLaser->)", "homingBendLaserToPos"},
        {"@Homing(Minion->Player)", "homingMinionToPlayer"},
        {"@Homing(Minion->Boss)", "homingMinionToBoss"},
        {"@Homing(Minion->Minion)", "homingMinionToMinion"},
        {"@Homing(Minion->)", "homingMinionToPos"},
        {"@Homing(Boss->Player)", "homingBossToPlayer"},
        {"@Homing(Boss->Boss)", "homingBossToBoss"},
        {"@Homing(Boss->Minion)", "homingBossToMinion"},
        {"@Homing(Boss->Shot)", "homingBossToShot"},
        {"@Homing(Boss->Laser)", "homingBossToLaser"},
        {"@Homing(Boss->BendLaser)", "homingBossToBendLaser"},
        {"@Homing(Boss->)", "homingBossToPos"},
        {"@Homing(Player->Boss)", "homingPlayerToBoss"},
        {"@Homing(Player->Minion)", "homingPlayerToMinion"},
        {"@Homing(Player->Shot)", "homingPlayerToShot"},
        {"@Homing(Player->Laser)", "homingPlayerToLaser"},
        {"@Homing(Player->BendLaser)", "homingPlayerToBendLaser"},
        {"@Homing(Player->)", "homingPlayerToPos"},
    };
    for (const auto& [pattern, replacement] : homing) replaceAll(text, pattern, replacement);
    replaceAll(text, "@->interval", "getInterval()");
}

void ScriptPreprocessor::replaceFloatLists(std::string& text) { replaceLists(text, kFloatList); }

void ScriptPreprocessor::replaceIntegerLists(std::string& text) { replaceLists(text, kIntegerList); }

void ScriptPreprocessor::rewriteBlocks(std::string& text) {
    spaceBlockBrace(text);
    spaceIfParenthesis(text);
    rewriteIfBlocks(text);
    rewriteLoops(text);
    replaceAll(text, "@->index", "loop_index");
}

void ScriptPreprocessor::spaceBlockBrace(std::string& text) { replaceAll(text, "){", ") {"); }

void ScriptPreprocessor::spaceIfParenthesis(std::string& text) { replaceAll(text, "if(", "if ("); }

void ScriptPreprocessor::rewriteIfBlocks(std::string& text) {
    // Each "if " takes the first ") {" and the first "}" after it.
    std::size_t a = 0;
    while (true) {
        const std::size_t b = text.find("if ", a);
        if (b == std::string::npos) return;
        const std::size_t open = text.find(") {", b);
        if (open == std::string::npos || text.find('}', b) == std::string::npos) return;
        text.replace(open, 3, ") then ");
        text.replace(text.find('}', b), 1, " end");
        a = b + 3;
    }
}

void ScriptPreprocessor::rewriteLoops(std::string& text) {
    // Each pass takes the first "@Loop(" of the text; nothing before the previous one can hold one.
    const std::string head = "@Loop(";
    std::size_t a = 0;
    while (true) {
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

void ScriptPreprocessor::expandIncludeMinionBullet(std::string& text) {
    expandMinionMacro(text, "@IncludeMinionBullet(",
                      [](const std::string& s, int n) { return minionIncludes(s, n, "Bullet"); });
}

void ScriptPreprocessor::expandIncludeMinionMover(std::string& text) {
    expandMinionMacro(text, "@IncludeMinionMover(",
                      [](const std::string& s, int n) { return minionIncludes(s, n, "Mover"); });
}

void ScriptPreprocessor::expandMinionScriptBullets(std::string& text) {
    expandMinionMacro(text, "@MinionScriptBullets(", [](const std::string& s, int n) {
        return minionDispatch(s, n, "if(stage_id == ", "getBulletPattern", "Bullet");
    });
}

void ScriptPreprocessor::expandMinionScriptShotTranses(std::string& text) {
    expandMinionMacro(text, "@MinionScriptShotTranses(",
                      [](const std::string& s, int n) { return minionTranses(s, n, "Shot", "ShotTrans"); });
}

void ScriptPreprocessor::expandMinionScriptLaserTranses(std::string& text) {
    expandMinionMacro(text, "@MinionScriptLaserTranses(",
                      [](const std::string& s, int n) { return minionTranses(s, n, "Laser", "LaserTrans"); });
}

void ScriptPreprocessor::expandMinionScriptMovers(std::string& text) {
    expandMinionMacro(text, "@MinionScriptMovers(", [](const std::string& s, int n) {
        return minionDispatch(s, n, "if (stage_id == ", "getMovePattern", "Move");
    });
}

}  // namespace script
