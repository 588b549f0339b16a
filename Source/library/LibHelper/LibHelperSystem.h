#pragma once
// Window, library lifetime, time, data root, data files, user data, text and random.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace LibHelper {

// Set-up, before the library starts.
int setupLibrary();
int setAlwaysRun(unsigned char flag);
int setWindowTitle(const std::string& title);
int setScreenMode(int width, int height, int colourBits);
int setWindowMode(unsigned char windowed);
int setWindowSize(int width, int height);
int setupDataRoot(const std::string& extension);

// Library lifetime and frame services.
// Outside debug, a first start overwrites Log.txt with the start-up line.
int startLibrary();
// A start that cannot go on: outside debug, Log.txt holds `text` (why) in place of the
// start-up line, its bytes as given. With the debug switch the log is the developer's own.
void writeStartFailureLog(const std::string& text);
int endLibrary();
bool isLibraryStarted();
int processMessage();
int getMillis();
void sleep(int milliseconds);
struct DateTime {
    int year, month, day, hour, minute, second;
};
DateTime getDateTime();
void writeLog(const std::string& text);
int getAllocCount();
int64_t getAllocSize();
int setAsyncLoad(unsigned char flag);
bool isAsyncLoadDone();
[[noreturn]] void exitProcess();
// Waits for a key press; returns at once when the window is closed.
void waitKey();

// Data root and data files.
bool isArchiveMode();
// The archive is the data root but cannot be read (reported once at set-up).
bool isArchiveBroken();
// Why the data root cannot be opened at all (a damaged or foreign archive, or neither
// archive nor data folder), naming the file or folder; empty when it can.
std::string dataRootError();
// The full path of a data file ("./resource/..." or "./kw_58/..."); the game's paths
// begin with "/". Empty when the path names no file inside the data root (it climbs
// out with "..", holds "./dat" or a zero byte, or lacks the leading "/").
std::string resourcePath(const std::string& path);
// Why resourcePath refuses the path; empty when it does not.
std::string resourcePathError(const std::string& path);
// 0 when the file cannot be read or the path is refused.
int openResource(const std::string& path);
std::string readLines(int handle);
void closeFile(int* handle);

// User data.
std::string userDataPath(const std::string& name);
std::string readUserData(const std::string& name);
bool writeUserData(const std::string& name, const std::string& bytes);
// Moves user-data file `name` aside to "<name>.bad", or "<name>.<n>.bad" when that is
// taken, so earlier copies stay. The new path; empty, with the reason in `why`, when the
// file stays where it is (a read-only folder).
std::string moveUserDataAside(const std::string& name, std::string& why);
std::string readWholeFile(const std::string& path);
// Writes a temporary "<path>.tmp" and renames it into place, so the old file stays whole
// until the new one is. A folder, link, FIFO or device at the temporary name is refused,
// never followed or waited on. False, with a log line naming the cause, when it fails.
bool writeWholeFile(const std::string& path, const std::string& bytes);
// Writes a whole file as text: each line feed becomes CR LF. Folders are not
// created; false (and a log line) when the file cannot be written.
bool writeTextFile(const std::string& path, const char* bytes, size_t size);
bool writeTextFile(const std::string& path, const std::string& text);
// A file or folder is at the path.
bool fileExists(const std::string& path);

// Text. The game's code page is UTF-8 here, so the conversions keep the bytes.
std::string toUtf8(const std::string& text);
std::string toAcp(const std::string& text);
std::vector<std::string> split(const std::string& text, const std::string& delimiter);
std::vector<std::string> splitUtf8Chars(const std::string& text);
std::vector<std::string> splitUtf8(const std::string& text, const std::string& delimiter);
std::string zeroPad(const std::string& text, int width);
bool inRange(int value, int low, int high);

// Random numbers in 0..n inclusive.
int random(int n);
int randomFresh(int n);
// Maps one 32-bit draw source to 0..n without bias.
uint32_t mapRandom(uint32_t n, const std::function<uint32_t()>& draw);

// Test hooks: a controllable clock and sleep, so tests never wait in real time.
void setClockForTesting(std::function<int64_t()> nowMillis, std::function<void(int)> sleepFn);
void resetClockForTesting();
// Test hook: getDateTime answers now() instead of the local clock.
void setDateTimeForTesting(std::function<DateTime()> now);
void resetDateTimeForTesting();
// Test hook: reseed the global engine, by default with its default seed.
void resetRandomForTesting(uint32_t seed = 5489u);
// Test hook: randomFresh(n) returns pick(n) instead of a fresh draw (the pick
// is expected in 0..n); reset restores the fresh engine.
void setRandomFreshForTesting(std::function<int(int)> pick);
void resetRandomFreshForTesting();
// Test hook: every file write fails at its write step with `error` (an errno value,
// such as ENOSPC for a full disk); 0 writes again.
void failWritesForTesting(int error);

}  // namespace LibHelper
