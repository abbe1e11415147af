#pragma once

// Base of the shuttle's table entries and of the model: a completion that, once reached, is kept.
class BaseCompleting {
public:
    virtual ~BaseCompleting() = default;

    // Developer tools: marks this as complete.
    virtual void cheatCompleted();
    // Whether this is complete now, computed afresh.
    virtual bool completedAll() const;

    // Complete, as cached: once true it stays true for the life of the object.
    bool completed() const;

protected:
    BaseCompleting() = default;
    BaseCompleting(const BaseCompleting&) = default;
    BaseCompleting& operator=(const BaseCompleting&) = default;

    // A cache, never saved.
    mutable bool isCompleted = false;
};
