#pragma once
// The key that scrambles the user-data files: a setting of the build, kept
// here and nowhere else. Every read and write of the program uses it.
#ifndef KW_USERDATA_KEY
#define KW_USERDATA_KEY "MiraAzumaKyotoN"
#endif

namespace res {

inline constexpr char kUserDataKey[] = KW_USERDATA_KEY;
static_assert(sizeof(kUserDataKey) == 16, "the user-data key is 15 bytes long");

}  // namespace res
