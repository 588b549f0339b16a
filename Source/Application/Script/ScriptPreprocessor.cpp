#include "Application/Script/ScriptPreprocessor.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace script {

namespace {

// Each rule builds its result beside the text and swaps it in. The buffer the text
// leaves behind is kept for the next rule, so a large file is not given fresh
// memory (and fresh pages) by every rule.
std::string& scratch() {
    thread_local std::string buffer;
    buffer.clear();
    return buffer;
}

// Four difficulty values written as a:b:c:d, floats before integers. A list is found where the
// regular expression (\d+).(\d+):(\d+).(\d+):(\d+).(\d+):(\d+).(\d+) or (\d+):(\d+):(\d+):(\d+)
// finds it (leftmost start, longest digit runs first): an integer value is a digit run, a float
// value a digit run, any character but a line end and a digit run.
enum class ListValue { Integer, Float };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// The end of the digit run that starts at `at` (`at` itself when there is none).
std::size_t runEnd(const std::string& text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

std::size_t matchValues(const std::string& text, std::size_t at, ListValue value, int index);

// After value `index` ended at `end`: the end of the list, or npos.
std::size_t matchAfter(const std::string& text, std::size_t end, ListValue value, int index) {
    if (index == 3) return end;
    if (end >= text.size() || text[end] != ':') return std::string::npos;
    return matchValues(text, end + 1, value, index + 1);
}

// The end of the list whose value `index` (0-3) starts at `at`, or npos. A digit run before a
// colon or the list's end only matches whole (a shorter one is followed by a digit), so a value
// has at most two ways to match and a list at most sixteen: the search stays linear.
std::size_t matchValues(const std::string& text, std::size_t at, ListValue value, int index) {
    const std::size_t end = runEnd(text, at);
    if (end == at) return std::string::npos;
    if (value == ListValue::Integer) return matchAfter(text, end, value, index);
    // The whole run first, the character after it in between.
    if (end < text.size() && !isLineEnd(text[end])) {
        const std::size_t second = runEnd(text, end + 1);
        if (second > end + 1) {
            const std::size_t matched = matchAfter(text, second, value, index);
            if (matched != std::string::npos) return matched;
        }
    }
    // Then a shorter run, a digit of the run in between and the rest of the run: every such split
    // that leaves a digit for the second run ends the value at the run's end, so one stands for all.
    return end - at >= 3 ? matchAfter(text, end, value, index) : std::string::npos;
}

void replaceLists(std::string& text, ListValue value) {
    // A replacement holds no colon and starts with a letter, so no match can begin before its end
    // or inside it: searching on after each match finds what a search from the start would.
    std::string& out = scratch();
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(text[at])) {
            ++at;
            continue;
        }
        const std::size_t end = matchValues(text, at, value, 0);
        if (end == std::string::npos) {
            // A start later in the same run has the same ways to match or fewer: none matches.
            at = runEnd(text, at);
            continue;
        }
        out.append(text, copied, at - copied);
        out += "stageLevel(";
        for (std::size_t i = at; i < end; ++i) out += text[i] == ':' ? ',' : text[i];
        out += ')';
        copied = at = end;
    }
    if (copied == 0) return;
    out.append(text, copied, std::string::npos);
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

// While a text is run a piece of whole lines at a time (runLineRules), each replacement's
// search in a piece starts where its search in the previous piece would have gone on:
// a match near a piece's end can make the search skip the next piece's first characters.
struct PieceCarries {
    std::size_t next = 0;           // the replacement about to run, in the order of the rules
    std::vector<std::size_t> past;  // by replacement, how far past the piece's end its search went
};
thread_local PieceCarries* g_pieces = nullptr;

// While preprocess keeps a line map: the input line of each line of the current text.
thread_local std::vector<int>* g_lines = nullptr;

// The input line each output line starts in, kept while a rule writes its result beside the
// text (only the loop and minion table rules change lines): copied text keeps its lines, made
// text belongs to the line of what it replaces. Empty when no map is kept.
class LineTrack {
public:
    explicit LineTrack(const std::string& in) : in_(in), on_(g_lines != nullptr) {}

    bool on() const { return on_; }
    // in_[from, end) is appended to the output.
    void copied(std::size_t from, std::size_t end) {
        if (!on_ || from >= end) return;
        int line = lineAt(from);
        startLine(line);
        for (std::size_t p = from; (p = in_.find('\n', p)) < end; ++p) endLine(++line, p + 1 == end);
        cursor_ = end;
        line_ = line;
    }
    // Text made for the input line `line` is appended to the output.
    void made(std::string_view text, int line) {
        if (!on_ || text.empty()) return;
        startLine(line);
        for (std::size_t p = 0; (p = text.find('\n', p)) != std::string_view::npos; ++p)
            endLine(line, p + 1 == text.size());
    }
    // The input line of in_[at]; `at` grows from call to call.
    int lineAt(std::size_t at) {
        if (at < cursor_) cursor_ = 0, line_ = 1;
        for (std::size_t p = cursor_; (p = in_.find('\n', p)) < at; ++p) ++line_;
        cursor_ = at;
        return line_;
    }
    // The rule's output is complete: its map goes under the map of the text it read.
    void finish() {
        if (!on_) return;
        if (pending_) lines_.push_back(next_);
        std::vector<int>& total = *g_lines;
        if (!total.empty())
            for (int& line : lines_) {
                const auto at = static_cast<std::size_t>(line - 1);
                if (line >= 1 && at < total.size()) line = total[at];
            }
        total.swap(lines_);
    }

private:
    void startLine(int line) {
        if (pending_) lines_.push_back(line);
        pending_ = false;
    }
    // A line end; the next line starts in `next` unless the text that follows says otherwise.
    void endLine(int next, bool last) {
        if (last) {
            pending_ = true;
            next_ = next;
        } else {
            lines_.push_back(next);
        }
    }

    const std::string& in_;
    bool on_;
    std::vector<int> lines_;
    std::size_t cursor_ = 0;
    int line_ = 1;
    bool pending_ = true;  // the output ends at a line start
    int next_ = 1;
};

// Replaces every occurrence; after a match the search resumes `resume` characters past the
// match position in the changed text. Builds the result in one pass. Returns how far past
// the text's end the search would resume.
std::size_t replaceFrom(std::string& text, const std::string& pattern, const std::string& replacement,
                        std::size_t start, std::size_t resume) {
    if (pattern.empty()) return 0;
    std::size_t at = text.find(pattern, start);
    if (at == std::string::npos) return 0;
    const auto past = [&](std::size_t next) { return next > text.size() ? next - text.size() : 0; };
    // The search would look into the inserted text: change it in place, unless the inserted text
    // holds the whole pattern there, which would repeat without end.
    if (resume < replacement.size() && matchCanStartIn(replacement, resume, pattern) &&
        replacement.find(pattern, resume) == std::string::npos) {
        std::size_t next = 0;
        for (; at != std::string::npos; at = text.find(pattern, next)) {
            text.replace(at, pattern.size(), replacement);
            next = at + resume;
        }
        return past(next);
    }
    // Where the search resumes, counted in the unchanged text from the match position.
    const std::size_t skip = resume >= replacement.size() ? resume - replacement.size() + pattern.size() : pattern.size();
    std::string& out = scratch();
    out.reserve(text.size());
    std::size_t copied = 0, next = 0;
    for (; at != std::string::npos; at = text.find(pattern, next)) {
        out.append(text, copied, at - copied);
        out += replacement;
        copied = at + pattern.size();
        next = at + skip;
    }
    out.append(text, copied, std::string::npos);
    const std::size_t over = past(next);
    text.swap(out);
    return over;
}

void replaceResuming(std::string& text, const std::string& pattern, const std::string& replacement,
                     std::size_t start, std::size_t resume) {
    if (g_pieces == nullptr) {
        replaceFrom(text, pattern, replacement, start, resume);
        return;
    }
    PieceCarries& c = *g_pieces;
    if (c.next == c.past.size()) c.past.push_back(0);
    std::size_t& carried = c.past[c.next++];
    carried = replaceFrom(text, pattern, replacement, std::max(start, carried), resume);
}

// Runs rules that match within a line alone over a large text a piece of whole lines at a
// time, so each piece stays in the cache through all of them instead of the whole text
// passing through it once a rule. The result is the same as running them over the whole.
template <class Rules>
void runLineRules(std::string& text, Rules rules) {
    constexpr std::size_t kPiece = 16 * 1024;
    if (text.size() <= 2 * kPiece || g_pieces != nullptr) {
        rules(text);
        return;
    }
    PieceCarries carries;
    g_pieces = &carries;
    // Kept from script to script, as the scratch text is: a large file gets no fresh pages.
    thread_local std::string out, piece;
    out.clear();
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', std::min(at + kPiece, text.size()));
        end = end == std::string::npos ? text.size() : end + 1;
        piece.assign(text, at, end - at);
        carries.next = 0;
        rules(piece);
        out += piece;
        at = end;
    }
    g_pieces = nullptr;
    text.swap(out);
}

thread_local std::size_t g_expansionLimit = ScriptPreprocessor::kMaxExpandedBytes;

// The count of a minion macro: leading blanks, an optional sign, digits; 0 when there are none.
long long readCount(std::string_view text) {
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
// Read as edits in place with the search going on after each expansion, so everything searched
// lies in the text as written: the result is built beside it in one pass.
template <class Make>
void expandMinionMacro(std::string& text, const std::string& head, Make makeEntries) {
    const std::string stageMark = ")->Stage[";
    std::size_t m = text.find(head);
    if (m == std::string::npos) return;
    std::string& out = scratch();
    LineTrack lines(text);
    std::size_t copied = 0;
    bool expanded = false;
    // The last "]" found: a later stage text that starts before it ends there too.
    std::size_t close = std::string::npos;
    for (; m != std::string::npos;) {
        const std::size_t s = text.find(stageMark, m);
        if (s == std::string::npos) break;
        if (close == std::string::npos || close < s) close = std::min(text.find(']', s), text.size());
        const std::size_t t = close;
        // Read in place: a count or stage text may be most of the script.
        const long long n = readCount(std::string_view(text).substr(m + head.size(), s - m - head.size()));
        const std::size_t stageSize = t - s - stageMark.size();
        const int entries = n < 0 ? 0 : static_cast<int>(std::min<long long>(n, ScriptPreprocessor::kMaxMinionEntries - 1) + 1);
        std::size_t lineEnd = text.find('\n', s);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        // An expansion that would take the script past its size limit is left as written
        // (Lua then reports the line): each entry holds the stage text up to three times.
        const std::size_t estimate = std::size_t(entries) * (3 * stageSize + 160);
        if (out.size() + (text.size() - copied) + estimate <= g_expansionLimit) {
            out.append(text, copied, m - copied);
            lines.copied(copied, m);
            const std::size_t made = out.size();
            out += makeEntries(text.substr(s + stageMark.size(), stageSize), entries);
            if (lines.on()) lines.made(std::string_view(out).substr(made), lines.lineAt(m));
            copied = lineEnd;
            expanded = true;
        }
        // Go on after the line, so a stage text that holds the head cannot repeat forever.
        m = text.find(head, lineEnd);
    }
    if (!expanded) return;
    out.append(text, copied, std::string::npos);
    lines.copied(copied, text.size());
    lines.finish();
    text.swap(out);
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

// ---- block rewriting ----
// The rules below read as edits of the text in place, each search going on in the
// changed text. Done as such they cost the text's length per edit; they are done here
// in one pass that gives the same text, so a script costs its length once.

// The if rule, read as edits in place: each "if " takes the first ") {" and the first "}" after
// it, which become ") then " and " end", and the search goes on three past the "if ".
// Done here by finding the same places in the unchanged text: the edits neither make nor
// break a ") {" or a "}", and each lies past its "if ". The one "if " they make is at an
// "if}" whose "}" becomes " end"; it lies past the search point and is taken in its turn.
// The "if " are taken in the order of their places, so each takes the first ") {" (and "}")
// at or after both its own place and the one taken before: every one between is taken.
// The taken places come in order, and the result is built beside the text in one pass.
void rewriteIfBlocksInOnePass(std::string& text) {
    // Kept from script to script, as the scratch text is: a large file gets no fresh pages.
    thread_local std::vector<std::size_t> opens, closes;
    thread_local std::vector<std::size_t> made;  // in order, as the "}" they come from are taken in order
    opens.clear();
    closes.clear();
    made.clear();
    std::size_t nextMade = 0;
    std::size_t openFrom = 0, closeFrom = 0;  // past the last taken ones
    std::size_t written = text.find("if ");
    while (true) {
        std::size_t b = 0;
        if (nextMade < made.size() && (written == std::string::npos || made[nextMade] < written)) {
            b = made[nextMade++];
        } else if (written != std::string::npos) {
            b = written;
            written = text.find("if ", b + 3);
        } else {
            break;
        }
        const std::size_t open = text.find(") {", std::max(b, openFrom));
        if (open == std::string::npos) break;
        const std::size_t close = text.find('}', std::max(b, closeFrom));
        if (close == std::string::npos) break;
        opens.push_back(open);
        closes.push_back(close);
        openFrom = open + 1;
        closeFrom = close + 1;
        if (close >= 2 && text[close - 2] == 'i' && text[close - 1] == 'f') made.push_back(close - 2);
    }
    if (opens.empty()) return;
    std::string& out = scratch();
    out.reserve(text.size() + opens.size() * 7);
    std::size_t copied = 0, o = 0, c = 0;
    while (o < opens.size() || c < closes.size()) {
        if (c == closes.size() || (o < opens.size() && opens[o] < closes[c])) {
            out.append(text, copied, opens[o] - copied);
            out += ") then ";
            copied = opens[o++] + 3;
        } else {
            out.append(text, copied, closes[c] - copied);
            out += " end";
            copied = closes[c++] + 1;
        }
    }
    out.append(text, copied, std::string::npos);
    text.swap(out);
}

// The loop rule, read as edits in place: the first "@Loop(" of the text takes the text up to
// the next ")" as its count and the rest of that line; "for loop_index = 0, <count> - 1 do\n"
// goes there, and the first "}" after it becomes " end". The search goes on from the start of
// that header, so a count holding "@Loop(" opens a loop again inside the header, whose count
// runs on through the rest of the header to the next ")" after it.
// Done here in one pass over the text: the text before the search point never changes again,
// and a header holds no ")", so each step reads on where the previous one stopped.
class LoopRewriter {
public:
    explicit LoopRewriter(const std::string& text) : in_(text), lines_(text) {}

    void run(std::string& out) {
        static const std::string head = "@Loop(", before = "for loop_index = 0, ", after = " - 1 do\n";
        std::size_t r = 0;     // what is not yet read of the text
        bool pending = false;  // a header (before + count_[off_..) + after) stands before in_[r..)
        while (true) {
            bool nested = false;
            if (pending) {
                const std::size_t q = count_.find(head, off_);
                made(out, before);
                if (q == std::string::npos) {
                    made(out, std::string_view(count_).substr(off_));
                    made(out, after);
                    pending = false;
                    continue;
                }
                made(out, std::string_view(count_).substr(off_, q - off_));
                off_ = q + head.size();
                nested = true;
            } else {
                const std::size_t a = in_.find(head, r);
                if (a == std::string::npos) break;
                copy(out, r, a, true);
                if (lines_.on()) line_ = lines_.lineAt(a);
                r = a + head.size();
            }
            // The text now reads head, then (nested) count_[off_..) and after, then in_[r..).
            const std::size_t b = in_.find(')', r);
            const std::size_t c = b == std::string::npos ? b : in_.find('\n', b);
            if (c == std::string::npos) {
                made(out, head);
                if (nested) {
                    made(out, std::string_view(count_).substr(off_));
                    made(out, after);
                }
                break;
            }
            if (nested) {
                // Drop what is already written, once it is most of the buffer.
                if (off_ > count_.size() / 2) {
                    count_.erase(0, off_);
                    off_ = 0;
                }
                count_ += after;
            } else {
                count_.clear();
                off_ = 0;
            }
            copy(count_, r, b, false);
            skipTo(c);
            r = c;
            takeClose(c);
            pending = true;
        }
        copy(out, r, in_.size(), true);
        lines_.finish();
    }

private:
    // Appends in_[from, end), with the taken "}" as " end"; `toOut`: to the output, whose lines are kept.
    void copy(std::string& to, std::size_t from, std::size_t end, bool toOut) {
        for (; next_ < ends_.size() && ends_[next_] < end; ++next_) {
            const std::size_t at = ends_[next_];
            to.append(in_, from, at - from);
            to += " end";
            if (toOut && lines_.on()) {
                lines_.copied(from, at);
                lines_.made(" end", lines_.lineAt(at));
            }
            from = at + 1;
        }
        to.append(in_, from, end - from);
        if (toOut) lines_.copied(from, end);
    }
    // Header text, which belongs to the line of its loop.
    void made(std::string& out, std::string_view text) {
        out += text;
        lines_.made(text, line_);
    }
    void skipTo(std::size_t end) {
        while (next_ < ends_.size() && ends_[next_] < end) ++next_;
    }
    // The first "}" not taken at or after `from`. Every "}" from one header's line end to the
    // last taken one is taken already, so the search starts past both.
    void takeClose(std::size_t from) {
        if (noMoreCloses_) return;
        const std::size_t at = in_.find('}', std::max(from, closeFrom_));
        if (at == std::string::npos) {
            noMoreCloses_ = true;
            return;
        }
        ends_.push_back(at);
        closeFrom_ = at + 1;
    }

    const std::string& in_;
    LineTrack lines_;
    int line_ = 1;  // the line of the loop whose header is written
    std::string count_;
    std::size_t off_ = 0;
    std::vector<std::size_t> ends_;  // taken "}", in order
    std::size_t next_ = 0;           // the first of ends_ not yet passed
    std::size_t closeFrom_ = 0;
    bool noMoreCloses_ = false;
};

}  // namespace

void ScriptPreprocessor::setExpansionLimit(std::size_t bytes) { g_expansionLimit = bytes; }

void ScriptPreprocessor::preprocess(std::string& text, int kind, std::vector<int>& lines) {
    lines.clear();
    g_lines = &lines;
    preprocess(text, kind);
    g_lines = nullptr;
    // Where every line stayed, no map is kept.
    bool same = true;
    for (std::size_t i = 0; same && i < lines.size(); ++i) same = lines[i] == static_cast<int>(i + 1);
    if (same) lines.clear();
}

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
    runLineRules(text, [](std::string& t) {
        replaceAll(t, "PlayerShoot::", "PlayerShoot_");
        replaceAliases(t);
        replaceTimeDirectives(t);
        spaceBlockBrace(t);
        spaceIfParenthesis(t);
        replaceLoopIndex(t);
    });
    rewriteSpacedBlocksAfterLoopIndex(text);
}

void ScriptPreprocessor::preprocessBullet(std::string& text) {
    runLineRules(text, [](std::string& t) {
        replaceAll(t, "@Include[]", "dofile");
        replaceAll(t, "@Include[#BULLET]", "dofile_bullet");
        replaceAliases(t);
        replaceTimeDirectives(t);
        replaceFloatLists(t);
        replaceIntegerLists(t);
        spaceBlockBrace(t);
        spaceIfParenthesis(t);
        replaceLoopIndex(t);
    });
    rewriteSpacedBlocksAfterLoopIndex(text);
}

void ScriptPreprocessor::preprocessBossBullet(std::string& text) {
    runLineRules(text, [](std::string& t) {
        bossBulletLineRules(t);
        replaceLoopIndex(t);
    });
    rewriteSpacedBlocksAfterLoopIndex(text);
}

void ScriptPreprocessor::bossBulletLineRules(std::string& text) {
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
    spaceBlockBrace(text);
    spaceIfParenthesis(text);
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

void ScriptPreprocessor::replaceFloatLists(std::string& text) { replaceLists(text, ListValue::Float); }

void ScriptPreprocessor::replaceIntegerLists(std::string& text) { replaceLists(text, ListValue::Integer); }

void ScriptPreprocessor::rewriteBlocks(std::string& text) {
    spaceBlockBrace(text);
    spaceIfParenthesis(text);
    rewriteSpacedBlocks(text);
}

void ScriptPreprocessor::rewriteSpacedBlocks(std::string& text) {
    rewriteIfBlocks(text);
    rewriteLoops(text);
    replaceLoopIndex(text);
}

void ScriptPreprocessor::rewriteSpacedBlocksAfterLoopIndex(std::string& text) {
    rewriteIfBlocks(text);
    rewriteLoops(text);
}

// "@->index" and "loop_index" hold none of the marks the if and loop rules look for ("if ",
// ") {", "}", "@Loop(", ")", a line end), and no text those rules make or join can form
// "@->index": the rule runs as well before them as after, with the line rules.
void ScriptPreprocessor::replaceLoopIndex(std::string& text) { replaceAll(text, "@->index", "loop_index"); }

void ScriptPreprocessor::spaceBlockBrace(std::string& text) { replaceAll(text, "){", ") {"); }

void ScriptPreprocessor::spaceIfParenthesis(std::string& text) { replaceAll(text, "if(", "if ("); }

void ScriptPreprocessor::rewriteIfBlocks(std::string& text) { rewriteIfBlocksInOnePass(text); }

void ScriptPreprocessor::rewriteLoops(std::string& text) {
    if (text.find("@Loop(") == std::string::npos) return;
    std::string& out = scratch();
    out.reserve(text.size() + text.size() / 4);
    LoopRewriter(text).run(out);
    text.swap(out);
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
