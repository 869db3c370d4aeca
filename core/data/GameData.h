#pragma once
// The player's progress and money as stored in the preference store: a plain record that mirrors
// its keys in memory. Every setter stores the new value in memory and writes it to the store at
// once (without asking the store to flush: the store commits each write by itself).
//
// Missing keys read as the defaults of a fresh installation: level index 0, no money, no keys,
// haptics on, no rewarded spins. The vibration switch is stored as the integer 1 or 0; any
// non-zero stored integer reads as on.

#include <string_view>

namespace game {

class GameData {
public:
    static constexpr std::string_view LEVELKEY = "__FISHLEVELSAVEKEY__";
    static constexpr std::string_view SCOREKEY = "__SCORESAVEKEY__";
    static constexpr std::string_view SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
    static constexpr std::string_view VIBRATIONKEY = "__VIBRATIONKEY__";
    static constexpr std::string_view REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
    // Without closing underscores: that is the key existing saves hold.
    static constexpr std::string_view REWARDEDSPINKEY = "__REWARDEDSPINKEY";

    // Reads every key, with the defaults above for missing ones.
    void LoadFromStorage();

    // Index of the next level to play; counts up without wrapping.
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int value);

    // Banked primary money.
    int Score() const { return _score; }
    void SetScore(int value);

    // Banked secondary money.
    int SecondaryScore() const { return _secondaryScore; }
    void SetSecondaryScore(int value);

    // Keys held toward the chest room.
    int CurrentKeyCount() const { return _currentKeyCount; }
    void SetCurrentKeyCount(int value);

    // The player's haptics switch.
    bool Vibration() const { return _vibration; }
    void SetVibration(bool value);

    // Rewarded wheel spins made so far.
    int RewardedSpinCount() const { return _rewardedSpinCount; }
    void SetRewardedSpinCount(int value);

private:
    int _currentLevel = 0;
    int _score = 0;
    int _secondaryScore = 0;
    int _currentKeyCount = 0;
    bool _vibration = true;
    int _rewardedSpinCount = 0;
};

}  // namespace game
