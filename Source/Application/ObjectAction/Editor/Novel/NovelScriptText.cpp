/*
 * Edits event-script text as a series of "\n\tScene(n)" sections, each ending at the next header
 * or at the function's closing "end". findScene and body locate a section. replaceSceneBody,
 * addScene and deleteScene each return a whole new text, and renumberScenes keeps the headers
 * consecutive after a scene is inserted or removed. Scenes are found by their exact header text,
 * so sceneCount and findScene expect numbers that start at 0 with no gaps. orderSceneLines,
 * buildCallText and quoteText produce the text that goes into a body.
 */
#include "Application/ObjectAction/Editor/Novel/NovelScriptText.h"

#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncoder.h"

namespace act {
namespace {

// Because of the leading newline and tab, a header only matches at the start of a line indented by
// one tab.
constexpr std::string_view kHeaderStart = "\n\tScene(";

bool isWordChar(char c) {
    // Bytes of 0x80 and above count as word characters, so an "end" joined to UTF-8 text is not
    // taken as a whole word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::string NovelScriptText::sceneHeader(int scene) {
    return std::string(kHeaderStart) + std::to_string(scene) + ")";
}

std::size_t NovelScriptText::closingEnd(const std::string& text) {
    // Searches backward from the last "end" until one has no word character on either side, so the
    // "end" inside "append" is skipped.
    std::size_t p = text.rfind("end");
    while (p != std::string::npos) {
        const bool before = p == 0 || !isWordChar(text[p - 1]);
        const bool after = p + 3 >= text.size() || !isWordChar(text[p + 3]);
        if (before && after) return p;
        // Stopping at position 0 keeps p - 1 from wrapping around.
        if (p == 0) break;
        p = text.rfind("end", p - 1);
    }
    return std::string::npos;
}

int NovelScriptText::sceneCount(const std::string& text) {
    int count = 0;
    while (text.find(sceneHeader(count)) != std::string::npos) ++count;
    return count;
}

SceneSection NovelScriptText::findScene(const std::string& text, int scene) {
    const std::string header = sceneHeader(scene);
    const std::size_t h = text.find(header);
    if (h == std::string::npos) return {};
    const std::size_t start = h + header.size();
    // Since the header starts with "\n", the body stops before the newline of the next header.
    std::size_t end = text.find(sceneHeader(scene + 1), start);
    if (end == std::string::npos) end = closingEnd(text);
    // With no "end", or an "end" before the body, the last section runs to the end of the text.
    if (end == std::string::npos || end < start) end = text.size();
    return {static_cast<int>(start), static_cast<int>(end - start), true};
}

std::string NovelScriptText::body(const std::string& text, const SceneSection& section) {
    if (!section.found || static_cast<std::size_t>(section.start) > text.size()) return {};
    return text.substr(static_cast<std::size_t>(section.start), static_cast<std::size_t>(section.length));
}

std::optional<std::string> NovelScriptText::replaceSceneBody(const std::string& text, int start,
                                                             const std::string& body) {
    if (start < 0 || static_cast<std::size_t>(start) > text.size()) return std::nullopt;
    const std::size_t a = static_cast<std::size_t>(start);
    // The next header is found by its tab, and stepping back one character keeps its "\n" out of
    // the erased range [a, d).
    std::size_t d = text.find("\tScene(", a);
    if (d != std::string::npos) {
        d -= 1;
    } else {
        d = closingEnd(text);
        if (d == std::string::npos || d < a) return std::nullopt;
    }
    std::string out = text;
    out.erase(a, d > a ? d - a : 0);
    // When the section was the last one, everything up to the "e" of "end" is erased, so the body
    // then runs straight into "end".
    out.insert(a, "\n" + body);
    return out;
}

std::string NovelScriptText::renumberScenes(std::string text, int first, std::size_t from) {
    int n = first;
    // Each search resumes just past the number written, so no header is renumbered twice. With
    // first=2, headers Scene(1) and Scene(3) become 2 and 3.
    for (std::size_t h = text.find(kHeaderStart, from); h != std::string::npos; h = text.find(kHeaderStart, from)) {
        const std::size_t digits = h + kHeaderStart.size();
        const std::size_t close = text.find(')', digits);
        if (close == std::string::npos) break;
        const std::string number = std::to_string(n++);
        // Whatever lies between "(" and ")" is replaced, so numbers of any width work.
        text.replace(digits, close - digits, number);
        from = digits + number.size();
    }
    return text;
}

std::string NovelScriptText::duplicateSceneBody(const std::string& text, int typedScene) {
    const std::string s = sceneHeader(typedScene);
    const std::string q = sceneHeader(typedScene + 1);
    const std::size_t ps = text.find(s);
    const std::size_t pq = text.find(q);
    // The text comes back unchanged when either header is missing or they are out of order.
    if (ps == std::string::npos || pq == std::string::npos || pq < ps + s.size()) return text;
    std::string copied = text.substr(ps + s.size(), pq - ps - s.size());
    const std::string create = "Chara.create_ID(ID_MAX)\n\t";
    // Only the first such line, with its newline and tab, is left out of the copy.
    if (const std::size_t c = copied.find(create); c != std::string::npos) copied.erase(c, create.size());
    std::string out = text;
    out.insert(pq + q.size(), copied);
    return out;
}

std::optional<std::string> NovelScriptText::addScene(const std::string& text, int typedScene,
                                                     const SceneSection& current, bool duplicate) {
    if (!current.found) return std::nullopt;
    const std::size_t closing = closingEnd(text);
    // For a scene in the middle this points at the "\n" of the next header, so the new header goes
    // in just before it.
    std::size_t f = static_cast<std::size_t>(current.start + current.length);
    std::string header = sceneHeader(typedScene + 1);
    if (f >= text.size() || f == closing) {
        // After the last scene: before the line of the closing "end".
        if (closing == std::string::npos) return std::nullopt;
        f = closing;
        // For example, in "foo()\nend" f moves to the "\n" and the result is
        // "foo()\n\tScene(3)\nend". Without that "\n", the header gets its own newline after it.
        if (f > 0 && text[f - 1] == '\n') --f;
        else header += "\n";
    }
    std::string out = text;
    out.insert(f, header);
    // The new header is the first Scene(typed+1) in the text, ahead of the old scene with that
    // number, so the copy lands under it.
    if (duplicate) out = duplicateSceneBody(out, typedScene);
    // Past the new header (and the copied body) every later scene moves up by one.
    const std::size_t next = out.find(kHeaderStart, f + sceneHeader(typedScene + 1).size());
    if (next == std::string::npos) return out;
    return renumberScenes(out, typedScene + 2, next);
}

std::optional<std::string> NovelScriptText::deleteScene(const std::string& text, const SceneSection& current,
                                                        int typedScene) {
    if (!current.found || sceneCount(text) <= 1) return std::nullopt;
    const std::size_t start = static_cast<std::size_t>(current.start);
    // The last header before the body start is this section's own header.
    const std::size_t t = text.rfind(kHeaderStart, start);
    if (t == std::string::npos) return std::nullopt;
    std::string out = text;
    // The erased range stops at the next header's "\n", so that header keeps its line break.
    out.erase(t, std::min(out.size(), start + static_cast<std::size_t>(current.length)) - t);
    // The scene after the deleted one takes its number.
    return renumberScenes(out, typedScene, t);
}

std::string NovelScriptText::orderSceneLines(const std::vector<std::string>& lines) {
    const std::vector<NovelFunctionEntry>& list = NovelFunctionEncodeList::entries();
    std::vector<int> entryOf(lines.size(), -1);
    for (std::size_t i = 0; i < lines.size(); ++i) entryOf[i] = NovelFunctionEncoder::entryAtLineStart(lines[i], 0);
    std::string out;
    auto append = [&out](const std::string& line) {
        if (!out.empty()) out += "\n";
        out += line;
    };
    // Calls are grouped by list order, and lines of the same entry keep their order relative to
    // each other.
    for (std::size_t e = 0; e < list.size(); ++e)
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (entryOf[i] == static_cast<int>(e))
                append("\t" + (lines[i].starts_with('\t') ? lines[i].substr(1) : lines[i]));
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (entryOf[i] < 0) append(lines[i]);
    return out;
}

std::string NovelScriptText::buildCallText(const std::string& callHead, bool multiLine,
                                           const std::vector<std::string>& values) {
    // For head "Say(" with values a and b, the one-line form is Say(a,b) and the multi-line form
    // is "Say(\n\t\ta,\n\t\tb\n\t)".
    const std::string prefix = multiLine ? "\n\t\t" : "";
    std::string s = callHead + prefix;
    for (std::size_t i = 0; i < values.size(); ++i) {
        s += values[i];
        const bool last = i + 1 == values.size();
        if (multiLine && last) {
            s += "\n\t";
        } else {
            if (!last) s += ",";
            s += prefix;
        }
    }
    return s + ")";
}

std::string NovelScriptText::quoteText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        // A newline is written as \n, which splitArguments turns back into a newline. Other
        // control characters are copied as they are.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace act
