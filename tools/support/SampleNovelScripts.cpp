#include "SampleNovelScripts.h"

#include "Application/Vocabulary/NovelKeys.h"

namespace tools {
namespace {

// Loaded by the scripts the editor writes (its template includes it). Nothing in front of the
// event's header may hold the word the editor looks for, so the library stays a separate file.
constexpr const char* kNovelLibrary = R"lua(-- Novel calls for scripts written with the novel editor.
Chara = Chara or {}
Message = Message or {}

-- Character tags are ids 0 to ID_MAX; the pictures exist once summoned.
function Chara.create_ID(id_max)
    Chara.count = (id_max or 0) + 1
end

-- The dialogue box stands beside the character: left for even ids, right for odd ones.
function Chara.setSerifBoxSide(id, flag)
    if flag then NovelText.setDirection((id or 0) % 2) else NovelText.setDirection(2) end
end

-- The scene's background, read by whatever draws it.
function NovelBack(type)
    Novel = Novel or {}
    Novel.background = type
end

-- Part 0 is the name, parts 1 to 3 the lines.
function Message.setColor(part, r, g, b)
    if part == 0 then
        NovelText.setNameColor(r, g, b)
    else
        NovelText.setSerifColor(part - 1, r, g, b)
    end
end

function Message.setBoxR()
    NovelText.setDirection(1)
end

function Message.setBoxL()
    NovelText.setDirection(0)
end

-- The clear message in the middle of the screen.
function Message.endingTottaly()
    SystemMessage.setBox()
    SystemMessage.setMessage("ステージクリア！", "", "", "", "", "", "", "", "", "")
end

-- A call whose function was never chosen does nothing.
function unknownFunction()
end
)lua";

// A new script: an empty tag block, scene 0 and the closing end.
constexpr const char* kTemplate = R"lua(dofile_talk("/Script/Library/Talk/novel.lua")

function EventScene()
	ID_MAX = 0
	Scene(0)
	Chara.create_ID(ID_MAX)
end
)lua";

// A talk on the bridge, written as the editor writes: tags, tab-indented scenes, each scene's
// calls in the editor's order, a dialogue over several lines.
constexpr const char* kBridgeTalk = R"lua(dofile_talk("/Script/Library/Talk/novel.lua")

function EventScene()
	MIRA = 0
	GUIDE = 1
	ID_MAX = GUIDE
	Scene(0)
	Chara.create_ID(ID_MAX)
	Scene(1)
	NovelModel.summon(MIRA,EM_MIRA,560,540,1)
	NovelModel.summon(GUIDE,JD_MENHERA,1360,540,1)
	NovelModel.statusFace(MIRA,brow(0),eye(0),mouth(1))
	NovelText.setSerifSimpleInfo(
		"ミラ",
		"この橋、どこまで続いているの？",
		"Where does this bridge lead?",
		""
	)
	PlayerMove.freezControl(true)
	Scene(2)
	NovelModel.statusFace(GUIDE,brow(2),eye(3),mouth(1))
	NovelText.setSerifAllInfo(1,"メンヘラ","向こう岸まで、ずっとだよ。","All the way, to the other side.","")
	PlaySEInScene(KIRAN)
	Scene(3)
	WaitAndSkip(40)
	FadeOut(30,255)
	NovelModel.desummon(MIRA)
	NovelModel.desummon(GUIDE)
	NovelText.hideBox()
	Scene(4)
	FadeIn(30,255)
	EndEvent()
	PlayerMove.freezControl(false)
end
)lua";

// The background names as globals, numbered in their table's order.
std::string backgroundNames() {
    std::string text = "\n";
    for (std::size_t i = 0; i < NOVEL_BACKGROUND_IDS.size(); ++i)
        text += std::string(NOVEL_BACKGROUND_IDS[i]) + " = " + std::to_string(i) + "\n";
    return text;
}

}  // namespace

std::map<std::string, std::string> sampleNovelScripts() {
    return {
        {"/Script/Library/Talk/novel.lua", kNovelLibrary + backgroundNames()},
        {"/Script/Event/template.lua", kTemplate},
        {"/Script/Event/bridge_talk.lua", kBridgeTalk},
    };
}

}  // namespace tools
