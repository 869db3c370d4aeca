#pragma once
// One reward offered by a rewarded ad unit.

#include <string>

namespace Vantora::Qarvel {

struct Reward {
    std::string Label;
    int Amount = 0;

    // The amount, a blank and the label between two double-quote characters: "\"5 coins\"".
    std::string ToString() const { return "\"" + std::to_string(Amount) + " " + Label + "\""; }
    // A label and a positive amount.
    bool IsValid() const { return !Label.empty() && Amount > 0; }
};

}  // namespace Vantora::Qarvel
