#pragma once

// An income and the skin multiplier that went into it, for the windows that preview income.
struct ValueMult {
    float value = 0.0f;
    float mult = 1.0f;
};
