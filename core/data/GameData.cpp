/*
 * Copies the player's progress record between memory and the preference store: loading fills the
 * fields from their keys, and each setter updates one field together with its key, so the getters
 * answer from memory without touching the store.
 */
#include "core/data/GameData.h"

#include "engine/storage/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

// Assigns the fields directly instead of going through the setters, so loading writes nothing back
// and a missing key stays missing until its value is first set.
void GameData::LoadFromStorage() {
    _currentLevel = PlayerPrefs::GetInt(LEVELKEY, 0);
    _score = PlayerPrefs::GetInt(SCOREKEY, 0);
    _secondaryScore = PlayerPrefs::GetInt(SECONDARYSCOREKEY, 0);
    _currentKeyCount = PlayerPrefs::GetInt(REWARDEDKEYKEY, 0);
    _vibration = PlayerPrefs::GetInt(VIBRATIONKEY, 1) != 0;
    _rewardedSpinCount = PlayerPrefs::GetInt(REWARDEDSPINKEY, 0);
}

void GameData::SetCurrentLevel(int value) {
    _currentLevel = value;
    PlayerPrefs::SetInt(LEVELKEY, value);
}

void GameData::SetScore(int value) {
    _score = value;
    PlayerPrefs::SetInt(SCOREKEY, value);
}

void GameData::SetSecondaryScore(int value) {
    _secondaryScore = value;
    PlayerPrefs::SetInt(SECONDARYSCOREKEY, value);
}

void GameData::SetCurrentKeyCount(int value) {
    _currentKeyCount = value;
    PlayerPrefs::SetInt(REWARDEDKEYKEY, value);
}

void GameData::SetVibration(bool value) {
    _vibration = value;
    PlayerPrefs::SetInt(VIBRATIONKEY, value ? 1 : 0);
}

void GameData::SetRewardedSpinCount(int value) {
    _rewardedSpinCount = value;
    PlayerPrefs::SetInt(REWARDEDSPINKEY, value);
}

}  // namespace game
