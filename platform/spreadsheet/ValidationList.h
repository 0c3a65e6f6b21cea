#pragma once

#include "platform/spreadsheet/Codes.h"
#include "platform/spreadsheet/Formula.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The validation rules of a sheet, each with the cells it covers. Rules never
// overlap: a new rule first cuts the cells it takes out of the others. They
// are kept by their top-left cell, so finding the rules that touch a few
// cells costs the same however many rules the sheet holds.
namespace Spreadsheet {

struct ValidationRule {
    int type = xlValidateList;
    int alertStyle = xlValidAlertStop;
    int op = xlBetween;
    std::string formula1;  // a list "Yr,Mnth" or a reference "=$A$1:$A$5"
    std::string formula2;
    bool ignoreBlank = true;
    bool inCellDropdown = true;
    bool showInput = true;
    bool showError = true;
    std::string inputTitle;
    std::string inputMessage;
    std::string errorTitle;
    std::string errorMessage;
};

struct Validation {
    Area area;
    ValidationRule rule;
};

class ValidationList {
    using Map = std::map<std::pair<int, int>, Validation>;

public:
    // In the order of their top-left cells, row by row.
    class const_iterator {
    public:
        explicit const_iterator(Map::const_iterator at) : at_(at) {}
        const Validation& operator*() const { return at_->second; }
        const Validation* operator->() const { return &at_->second; }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        Map::const_iterator at_;
    };
    const_iterator begin() const { return const_iterator(rules_.begin()); }
    const_iterator end() const { return const_iterator(rules_.end()); }
    std::size_t size() const { return rules_.size(); }
    bool empty() const { return rules_.empty(); }
    const Validation& front() const { return rules_.begin()->second; }

    // Takes the cells of `area` out of every rule, then gives them `rule`.
    void add(const Area& area, ValidationRule rule);
    // Takes the cells of `area` out of every rule; what remains of a rule
    // keeps it.
    void remove(const Area& area);
    // The rules that touch `area`, for editing; empty when there is none.
    std::vector<ValidationRule*> touching(const Area& area);
    // The rule of one cell, or nothing.
    const ValidationRule* at(int row, int column) const;
    // Every rule, for editing.
    template <typename Edit>
    void forEach(Edit edit)
    {
        for (auto& [corner, v] : rules_)
            edit(v.rule);
    }

private:
    std::vector<Map::iterator> touchingEntries(const Area& area);

    Map rules_;
    int tallest_ = 1;  // rows of the tallest rule ever kept: how far up a rule touching a row can start
};

}  // namespace Spreadsheet
