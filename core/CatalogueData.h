#pragma once

#include <array>
#include <cstdint>

// The built-in offering catalogue: 187 HR tasks, products and services with
// their fixed data. The loaders of LoadArrayOfServices write it into the
// profile arrays; nothing else should need it.
namespace CatalogueData {

inline constexpr int ItemCount = 187;

// One hour coefficient of the task-hours formula: TimeArray column 1-16 and
// its value. Column 0 marks an unused slot.
struct TimeCoefficient {
    int8_t column = 0;
    double value = 0;
};

inline constexpr double NoDefaultHours = -1;

struct Item {
    const char* text;
    int16_t salesRow;      // row in the four-area layout
    int16_t lifecycleRow;  // row in the eleven-section layout
    // Qendraarray columns that hold "y": strategies 13-19 and the P&L flags
    // 26, 31 and 32 (27-30 follow from 16-18), one bit per column number.
    uint64_t flagColumns;
    int8_t group;  // column 20, 1-3
    int8_t role;   // column 25, 1-6
    // Lifecycle areas 1-11 (columns 33-43), one bit per area number.
    uint16_t areas;
    // Employee-count thresholds of columns 8-10; empty or null for none.
    const char* thresholds[3];
    TimeCoefficient coefficients[3];
    double defaultHours;  // TimeArray column 17, NoDefaultHours for none
    const char* period;   // TimeArray column 19
};

const std::array<Item, ItemCount>& Items();

}  // namespace CatalogueData
