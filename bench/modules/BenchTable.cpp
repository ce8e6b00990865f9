#include "bench/modules/BenchTable.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* GroupGap = "   ";
constexpr const char* ColumnGap = "  ";

std::string pad(const std::string& text, std::size_t width, bool left)
{
    if (text.size() >= width)
        return text;
    const std::string fill(width - text.size(), ' ');
    return left ? text + fill : fill + text;
}

} // namespace

void BenchTable::addGroup(const std::string& group, const std::vector<std::string>& titles)
{
    m_groups.push_back({group, m_titles.size(), titles.size()});
    m_titles.insert(m_titles.end(), titles.begin(), titles.end());
}

void BenchTable::addRow(const std::vector<std::string>& cells)
{
    m_rows.push_back(cells);
}

std::string BenchTable::render() const
{
    std::vector<std::size_t> width(m_titles.size());
    for (std::size_t c = 0; c < m_titles.size(); ++c) {
        width[c] = m_titles[c].size();
        for (const auto& row : m_rows)
            if (c < row.size())
                width[c] = std::max(width[c], row[c].size());
    }
    // A group title wider than its columns widens its last column.
    for (const Group& group : m_groups) {
        std::size_t span = 0;
        for (std::size_t c = group.first; c < group.first + group.count; ++c)
            span += width[c] + (c > group.first ? 2 : 0);
        if (group.count > 0 && group.title.size() > span)
            width[group.first + group.count - 1] += group.title.size() - span;
    }

    const auto line = [&](const auto& cellOf) {
        std::string out;
        for (const Group& group : m_groups) {
            if (&group != &m_groups.front())
                out += GroupGap;
            for (std::size_t c = group.first; c < group.first + group.count; ++c) {
                if (c > group.first)
                    out += ColumnGap;
                out += pad(cellOf(c), width[c], c == 0);
            }
        }
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        return out + "\n";
    };

    std::string out;
    for (const Group& group : m_groups) {
        if (&group != &m_groups.front())
            out += GroupGap;
        std::size_t span = 0;
        for (std::size_t c = group.first; c < group.first + group.count; ++c)
            span += width[c] + (c > group.first ? 2 : 0);
        out += pad(group.title, span, true);
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out += "\n";
    out += line([&](std::size_t c) { return m_titles[c]; });
    std::size_t total = 0;
    for (std::size_t c = 0; c < width.size(); ++c)
        total += width[c];
    total += 2 * (width.size() - m_groups.size()) + 3 * (m_groups.size() - 1);
    out += std::string(total, '-') + "\n";
    for (const auto& row : m_rows)
        out += line([&](std::size_t c) { return c < row.size() ? row[c] : std::string(); });
    return out;
}

std::optional<double> BenchTable::median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string BenchTable::number(std::optional<double> value, int decimals)
{
    if (!value)
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}
