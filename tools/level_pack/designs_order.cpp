// The order the levels are played in, which is what numbers them.
#include <algorithm>
#include <iterator>
#include <utility>

#include "designs.h"

namespace level_pack {

namespace {

// The first two packs teach one thing a level, each building on the ones before.
constexpr size_t kTaughtInOrder = 12;

}  // namespace

std::vector<Design> Designs() {
  std::vector<Design> first = FirstDesigns();
  std::vector<Design> designs(std::make_move_iterator(first.begin()),
                              std::make_move_iterator(first.begin() + kTaughtInOrder));
  std::vector<Design> firstsLeft(std::make_move_iterator(first.begin() + kTaughtInOrder),
                                 std::make_move_iterator(first.end()));
  // After them, the runs (the first run's last levels one of them) are spread evenly over the
  // rest of the game, each in its own easy-to-hard order: every pack mixes ideas, and each idea
  // grows harder as the packs go. A level's place is the middle of its share of its run; ties
  // keep the runs' order.
  std::vector<std::pair<double, Design>> spread;
  for (auto run : {std::move(firstsLeft), CrateAndBeltDesigns(), WireDesigns(), RollingDesigns(),
                   TightInkDesigns(), TwoStrokeDesigns(), MasterDesigns()}) {
    for (size_t i = 0; i < run.size(); ++i) {
      spread.emplace_back((static_cast<double>(i) + 0.5) / static_cast<double>(run.size()),
                          std::move(run[i]));
    }
  }
  std::stable_sort(spread.begin(), spread.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [place, design] : spread) {
    designs.push_back(std::move(design));
  }
  for (size_t i = 0; i < designs.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    designs[i].level.levelNumber = number;
    designs[i].solution.levelNumber = number;
  }
  return designs;
}

}  // namespace level_pack
