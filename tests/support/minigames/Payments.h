#pragma once
// The payments a running mini-game makes (its Scored events), each checked to carry the small
// feedback, for tests that look at a payment before the level's money is banked.

#include <gtest/gtest.h>

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Event.h"

namespace game::test {

class Payments {
public:
    explicit Payments(MiniGameManager& manager)
        : _subscription(manager.Scored.Subscribe([this](int amount, FeedbackType feedback) {
              EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
              _paid.push_back(amount);
          })) {}
    const std::vector<int>& Paid() const { return _paid; }

private:
    std::vector<int> _paid;
    engine::Subscription _subscription;
};

}  // namespace game::test
