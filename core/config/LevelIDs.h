#pragma once
// Level identifiers. A member's name is an upper-case game-type code ("A" ... "Z", then "AA" ...
// "AG", code indexes 0 to 32) followed by one lower-case letter ("a" ... "z", letter indexes 0
// to 25); its value is code index * 100 + letter index: Aa = 0, Az = 25, Ba = 100, ABb = 2701,
// AGz = 3225. Values such as 26 ... 99 are not members. 33 codes * 26 letters = 858 members.
//
// The member name is a level's analytics tag; the code (the name without its last letter) is
// the level's game type, the key of the per-game-type configuration lists.
//
// The members are generated from that rule, one macro per code, so the list cannot drift from
// it; ToString and TryParseLevelID compute names from the value, no table is searched.

#include <optional>
#include <string_view>

namespace game {

// apply(code, codeIndex): every game-type code in index order.
// clang-format off
#define CG_LEVEL_ID_CODES(apply) \
    apply(A, 0) \
    apply(B, 1) \
    apply(C, 2) \
    apply(D, 3) \
    apply(E, 4) \
    apply(F, 5) \
    apply(G, 6) \
    apply(H, 7) \
    apply(I, 8) \
    apply(J, 9) \
    apply(K, 10) \
    apply(L, 11) \
    apply(M, 12) \
    apply(N, 13) \
    apply(O, 14) \
    apply(P, 15) \
    apply(Q, 16) \
    apply(R, 17) \
    apply(S, 18) \
    apply(T, 19) \
    apply(U, 20) \
    apply(V, 21) \
    apply(W, 22) \
    apply(X, 23) \
    apply(Y, 24) \
    apply(Z, 25) \
    apply(AA, 26) \
    apply(AB, 27) \
    apply(AC, 28) \
    apply(AD, 29) \
    apply(AE, 30) \
    apply(AF, 31) \
    apply(AG, 32)
// clang-format on

// The 26 members of one code.
#define CG_LEVEL_ID_MEMBERS_OF_CODE(code, index)                                        \
    code##a = (index)*100 + 0, code##b = (index)*100 + 1, code##c = (index)*100 + 2,    \
    code##d = (index)*100 + 3, code##e = (index)*100 + 4, code##f = (index)*100 + 5,    \
    code##g = (index)*100 + 6, code##h = (index)*100 + 7, code##i = (index)*100 + 8,    \
    code##j = (index)*100 + 9, code##k = (index)*100 + 10, code##l = (index)*100 + 11,  \
    code##m = (index)*100 + 12, code##n = (index)*100 + 13, code##o = (index)*100 + 14, \
    code##p = (index)*100 + 15, code##q = (index)*100 + 16, code##r = (index)*100 + 17, \
    code##s = (index)*100 + 18, code##t = (index)*100 + 19, code##u = (index)*100 + 20, \
    code##v = (index)*100 + 21, code##w = (index)*100 + 22, code##x = (index)*100 + 23, \
    code##y = (index)*100 + 24, code##z = (index)*100 + 25,

enum class LevelIDs : int { CG_LEVEL_ID_CODES(CG_LEVEL_ID_MEMBERS_OF_CODE) };

#undef CG_LEVEL_ID_MEMBERS_OF_CODE

inline constexpr int kLevelIDCodeCount = 33;
inline constexpr int kLevelIDLetterCount = 26;
inline constexpr int kLevelIDCount = kLevelIDCodeCount * kLevelIDLetterCount;  // 858

// Whether `value` is the value of a member.
constexpr bool IsValidLevelID(int value) {
    return value >= 0 && value / 100 < kLevelIDCodeCount && value % 100 < kLevelIDLetterCount;
}

// The member name ("ACb"); the empty text for a value that is not a member.
std::string_view ToString(LevelIDs id);

// The game-type code: the member name without its last letter ("AC" for ACb); the empty text
// for a value that is not a member.
std::string_view GameTypeCode(LevelIDs id);

// The member whose name is exactly `name` (case-sensitive, no surrounding spaces).
std::optional<LevelIDs> TryParseLevelID(std::string_view name);

}  // namespace game
