#pragma once
// Day and month names in four columns: 0 English, 1 German, 2 French, 3 user
// (from the user application list file).
#include <QString>
#include <array>

namespace core {

struct DateNames {
    static constexpr int kColumns = 4;
    static constexpr int kUserColumn = 3;
    std::array<std::array<QString, 8>, kColumns> day;     // rows 1..7, 1 = Sunday
    std::array<std::array<QString, 13>, kColumns> month;  // rows 1..12

    // Fills the built-in columns 0..2; the user column is left as it is.
    void fillBuiltIn();
};

}  // namespace core
