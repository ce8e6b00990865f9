#pragma once

#include <optional>
#include <string>
#include <vector>

// A plain-text table with column groups: a group title line over its
// columns, a line of column titles, then the rows. The first column is left
// aligned, every other one right aligned.
class BenchTable final
{
public:
    // Adds `titles` as consecutive columns under `group` ("" for none).
    void addGroup(const std::string& group, const std::vector<std::string>& titles);
    void addRow(const std::vector<std::string>& cells);
    std::string render() const;

    // The median of the values present; nothing when there are none.
    static std::optional<double> median(std::vector<double> values);
    // `value` with `decimals` places, or "-" when absent.
    static std::string number(std::optional<double> value, int decimals);

private:
    struct Group
    {
        std::string title;
        std::size_t first;
        std::size_t count;
    };
    std::vector<Group> m_groups;
    std::vector<std::string> m_titles;
    std::vector<std::vector<std::string>> m_rows;
};
