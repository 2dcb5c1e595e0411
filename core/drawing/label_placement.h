#pragma once
// The placement of labels that never collide, the rules every drawing's
// layout shares: where a label may go round its line or point, the best
// first (beside it on its own side, then the other, then farther out with a
// leader line), and a depth-first search that puts each label at its best
// place that keeps clear of the other labels, their leaders and every stroke
// and mark drawn.

#include "triangle_layout.h"

#include <array>
#include <utility>
#include <vector>

namespace reittora::labels {

// How far a leader line takes a label out, step by step.
inline constexpr double LeaderStep = 14;
inline constexpr int LeaderSteps = 8;
// Where along its line a label is tried, the middle first.
inline constexpr std::array AlongShares = {0.5, 0.35, 0.65, 0.2, 0.8};
// Tries of label positions before a scale is given up as too crowded.
inline constexpr int MostTries = 1000;

PixelRect centredBox(PixelPoint centre, BoxSize size);
PixelRect grown(const PixelRect& r, double by);
bool overlap(const PixelRect& a, const PixelRect& b);
bool contains(const PixelRect& outer, const PixelRect& inner);
bool contains(const PixelRect& r, PixelPoint p);
PixelPoint nearestIn(const PixelRect& r, PixelPoint p);
double distance(PixelPoint p, PixelSegment s);
bool cross(PixelSegment a, PixelSegment b);
double distance(PixelSegment a, PixelSegment b);
// Zero when the segment reaches into the rectangle.
double distance(PixelSegment s, const PixelRect& r);
// Whether the segment comes nearer the rectangle than the given distance.
bool within(PixelSegment s, const PixelRect& r, double near);

// Something drawn that labels keep clear of: a stroke of the pen, or a dot.
struct Obstacle {
    PixelSegment segment;
    double radius;
};

struct LabelTask {
    PlacedLabel* placed;
    BoxSize size;
    PixelSegment line; // from and to the same for a dot
    bool dot;
    bool callout; // the box holds the line's callout and is led to the line's middle
    PixelPoint side; // the side the geometry chose, on the screen
};

// How far out along the direction a box's centre lies when its nearest edge
// touches the anchor.
double reach(PixelPoint direction, BoxSize size);
// The arms of arrowheads stand out this far from their line; a label beside
// a line stands farther.
double standOff();
TextAlignment alignmentTowards(PixelPoint direction);

// How far from its own place a label may go, the nearest first, and the share
// of the fitted scale the drawing is worth shrinking to for keeping it there.
enum class Freedom { OwnSide, EitherSide, WithLeader };

// Where a label may go, the best first: beside its line on its own side, then
// on the other, then round about with a leader line, farther and farther out.
std::vector<PlacedLabel> candidates(const LabelTask& task, Freedom freedom);

// The labels placed so far at one scale, and what each new one must keep clear of.
class Placement {
public:
    Placement(PixelRect area, std::vector<Obstacle> obstacles)
        : area_(area)
        , obstacles_(std::move(obstacles))
    {
    }

    bool fits(const PlacedLabel& label) const
    {
        if (!contains(area_, label.box))
            return false;
        for (const Obstacle& obstacle : obstacles_)
            if (within(obstacle.segment, label.box, obstacle.radius + LabelClearance))
                return false;
        for (const PlacedLabel* other : placed_) {
            if (overlap(grown(other->box, LabelClearance), label.box))
                return false;
            if (other->leader && within(*other->leader, label.box, LineWidth / 2 + LabelClearance))
                return false;
        }
        return !label.leader || leaderFits(*label.leader);
    }

    void push(const PlacedLabel* label) { placed_.push_back(label); }
    void pop() { placed_.pop_back(); }

private:
    // The leader's first stretch leaves its own line through its own arrowheads.
    bool leaderFits(PixelSegment leader) const
    {
        const PixelPoint along = leader.to - leader.from;
        const double full = length(along);
        if (full <= standOff())
            return true;
        const PixelSegment free{leader.from + (standOff() / full) * along, leader.to};
        for (const Obstacle& obstacle : obstacles_)
            if (distance(obstacle.segment, free) < obstacle.radius + LineWidth / 2 + 1)
                return false;
        for (const PlacedLabel* other : placed_) {
            if (within(free, other->box, LabelClearance))
                return false;
            if (other->leader && cross(*other->leader, free))
                return false;
        }
        return true;
    }

    PixelRect area_;
    std::vector<Obstacle> obstacles_;
    std::vector<const PlacedLabel*> placed_;
};

// Depth first: each label in turn at its best place that still fits.
class LabelSearch {
public:
    LabelSearch(std::vector<LabelTask> tasks, Placement placement, Freedom freedom)
        : tasks_(std::move(tasks))
        , placement_(std::move(placement))
    {
        for (const LabelTask& task : tasks_)
            candidates_.push_back(candidates(task, freedom));
        chosen_.resize(tasks_.size());
    }

    bool run() { return place(0); }

    // After a successful run: each task's label written where it was placed.
    void write() const
    {
        for (std::size_t i = 0; i < tasks_.size(); ++i)
            *tasks_[i].placed = chosen_[i];
    }

    // When nothing fits: each label at its first place, over whatever is there.
    void writeFirstChoices() const
    {
        for (std::size_t i = 0; i < tasks_.size(); ++i)
            *tasks_[i].placed = candidates_[i].front();
    }

private:
    bool place(std::size_t index)
    {
        if (index == tasks_.size())
            return true;
        for (const PlacedLabel& candidate : candidates_[index]) {
            if (++tries_ > MostTries)
                return false;
            if (!placement_.fits(candidate))
                continue;
            chosen_[index] = candidate;
            placement_.push(&chosen_[index]);
            if (place(index + 1))
                return true;
            placement_.pop();
        }
        return false;
    }

    std::vector<LabelTask> tasks_;
    Placement placement_;
    std::vector<std::vector<PlacedLabel>> candidates_;
    std::vector<PlacedLabel> chosen_;
    int tries_ = 0;
};

} // namespace reittora::labels
