// Writes the form's table of tests/LayoutTable.h into FILE as JSON, for the
// browser tests and the bare page of the benchmarks, which then need no copy
// of it: layout-table-file FILE
#include "LayoutTable.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Gives a JSON string literal: a"b comes out as "a\"b". Only the quote and the backslash are
// escaped, so the text must hold no line breaks or other control characters, which JSON does not
// allow raw inside a string.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    // The separator goes in front of an item once something has been joined, so none leads or
    // trails. An empty item at the start would get no separator after it; the items joined here
    // each hold at least a digit, a quote or a bracket. An empty list gives an empty string, which
    // Array turns into [].
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : std::string(separator)) + item;
    return joined;
}

using Member = std::pair<const char*, std::string>;

// Keys are quoted here but values are inserted as they stand, so each must already be JSON:
// {"left", Number(8)} gives {"left": 8}, while plain text has to pass through Quoted first.
// Members keep the order they are given in.
std::string Object(std::initializer_list<Member> members) {
    std::vector<std::string> fields;
    for (const auto& [key, value] : members)
        fields.push_back(Quoted(key) + ": " + value);
    return "{" + Join(fields, ", ") + "}";
}

std::string Array(const std::vector<std::string>& items, std::string_view separator = ", ") {
    return "[" + Join(items, separator) + "]";
}

std::string Number(int value) {
    return std::to_string(value);
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// A default grey level as its box shows it.
std::string Text(double level) {
    char text[32];
    // 17 significant digits tell any two doubles apart, and a whole level still prints plainly,
    // 225 as "225". The longest result, with sign, point and a three-digit exponent, is 24
    // characters, which fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", level);
    return Quoted(text);
}

std::string Table() {
    std::vector<std::string> labels, buttons, grids;
    for (const LabelRow& row : Labels)
        labels.push_back(Object({{"name", Quoted(row.name)},
                                 {"left", Number(row.left)},
                                 {"top", Number(row.top)},
                                 {"caption", Quoted(row.caption)},
                                 {"pixels", Number(row.pixels)},
                                 {"bold", Bool(row.bold)},
                                 {"teal", Bool(row.teal)}}));
    for (const ButtonRow& row : Buttons)
        buttons.push_back(Object({{"name", Quoted(row.name)},
                                  {"left", Number(row.left)},
                                  {"top", Number(row.top)},
                                  {"width", Number(row.width)},
                                  {"height", Number(row.height)},
                                  {"caption", Quoted(row.caption)},
                                  {"enabled", Bool(row.enabled)}}));
    for (const GridRow& row : Grids) {
        std::vector<std::string> tops, defaults;
        for (const int top : row.tops)
            tops.push_back(Number(top));
        for (const double level : row.defaults)
            defaults.push_back(Text(level));
        grids.push_back(Object({{"name", Quoted(row.name)},
                                {"left", Number(row.left)},
                                {"tops", Array(tops)},
                                {"enabled", Bool(row.enabled)},
                                {"defaults", Array(defaults)}}));
    }
    const std::string marker =
        Object({{"left", Number(Marker.left)},
                {"top", Number(Marker.top)},
                {"width", Number(Marker.width)},
                {"height", Number(Marker.height)},
                {"fill", Array({Number(Marker.red), Number(Marker.green), Number(Marker.blue)})}});
    // The line break in the separator puts each label, button and grid on its own line.
    return "{\"labels\": " + Array(labels, ",\n") + ",\n\"buttons\": " + Array(buttons, ",\n") +
           ",\n\"grids\": " + Array(grids, ",\n") + ",\n\"marker\": " + marker + "}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layout-table-file FILE\n");
        return 2;
    }
    // Mode "w" empties a file that already exists.
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string table = Table();
    std::fputs(table.c_str(), out);
    // Bytes still buffered are written only by fclose, so its result decides the exit status.
    return std::fclose(out) == 0 ? 0 : 1;
}
