// The goal and the outcome of the last automatic enhancement. None of it is saved.
#pragma once

namespace family {

class EnhancementRun {
public:
    void setEnhanceSettingGoalValue(int level) { goal_ = level; }
    int getEnhanceSettingGoalValue() const { return goal_; }
    static int getEnhanceSettingMaxValue() { return 70; }

    void resetEnhanceAtOnce() { run_ = {}; }
    void setEnhanceResult(int level) { run_.level = level; }
    int getEnhanceResult() const { return run_.level; }

    // These setters add their argument.
    void setEnhanceTotalCount(int more) { run_.attempts += more; }
    int getEnhanceTotalCount() const { return run_.attempts; }
    void setEnhanceSuccessCount(int more) { run_.successes += more; }
    int getEnhanceSuccessCount() const { return run_.successes; }
    void setEnhanceFailCount(int more) { run_.failures += more; }
    int getEnhanceFailCount() const { return run_.failures; }
    void setEnhanceRollMinValue(int more) { run_.rollsUsed += more; }
    int getEnhanceRollMinValue() const { return run_.rollsUsed; }

private:
    struct Run {
        int level, attempts, successes, failures, rollsUsed;
    };

    int goal_ = 0;
    Run run_{};
};

}  // namespace family
