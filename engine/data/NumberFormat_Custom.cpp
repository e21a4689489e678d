/*
 * Formats a number by a custom pattern in two passes over the same section. Custom picks the
 * section by sign, Analyse counts its placeholders, commas and percent signs, and the value is
 * then scaled and rounded to fit. Writer walks the section again and puts digits in place of the
 * placeholders. All passes step with SkipLiteral, so quoted or escaped characters are never taken
 * for format characters.
 */
#include <vector>

#include "engine/data/DecimalDigits.h"
#include "engine/data/NumberFormat.h"

namespace engine {

namespace {

// Index just past a quoted literal or an escaped character starting at `i`, else i + 1.
std::size_t SkipLiteral(std::string_view s, std::size_t i) {
    // A backslash at the very end gives an index past the end, so callers must loop with `<` and
    // not `!=`.
    if (s[i] == '\\') return i + 2;
    if (s[i] == '\'' || s[i] == '"') {
        const std::size_t close = s.find(s[i], i + 1);
        return close == std::string_view::npos ? s.size() : close + 1;
    }
    return i + 1;
}

// Returns at least one section, even for an empty pattern, which is why Custom may read the first
// without a check.
std::vector<std::string_view> Sections(std::string_view pattern) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = ++i;
        } else {
            i = SkipLiteral(pattern, i);
        }
    }
    out.push_back(pattern.substr(start));
    return out;
}

struct Layout {
    int intPlaceholders = 0;
    int minIntDigits = 0;
    int decPlaceholders = 0;
    int minDecDigits = 0;
    bool grouping = false;
    int scaleThousands = 0;
    int percents = 0;
};

// For "#,##0.0#" this finds four integer placeholders with at least one digit, two decimals with
// at least one shown, and grouping.
Layout Analyse(std::string_view s) {
    Layout l;
    bool afterPoint = false;
    int pendingCommas = 0;
    int firstZero = -1;
    for (std::size_t i = 0; i < s.size(); i = SkipLiteral(s, i)) {
        const char c = s[i];
        if (c == '0' || c == '#') {
            if (afterPoint) {
                ++l.decPlaceholders;
                if (c == '0') l.minDecDigits = l.decPlaceholders;
            } else {
                // A comma between two integer placeholders asks for grouping.
                if (pendingCommas > 0) l.grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = l.intPlaceholders;
                ++l.intPlaceholders;
            }
        } else if (c == ',' && !afterPoint && l.intPlaceholders > 0) {
            // Held back, since its meaning depends on what follows: another placeholder makes it
            // grouping, the point or the end makes it scaling.
            ++pendingCommas;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            l.scaleThousands = pendingCommas;  // commas right before the point divide by 1000 each
            pendingCommas = 0;
        } else if (c == '%') {
            ++l.percents;
        }
    }
    if (!afterPoint) l.scaleThousands = pendingCommas;
    // Every place from the first '0' on must show a digit, so "0##" needs three just as "000"
    // does.
    l.minIntDigits = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;
    return l;
}

class Writer {
public:
    Writer(const Layout& layout, std::string whole, std::string fraction)
        : l_(layout), whole_(std::move(whole)), fraction_(std::move(fraction)) {}

    std::string Write(std::string_view s) {
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t next = SkipLiteral(s, i);
            const char c = s[i];
            if (c == '\\') {
                if (i + 1 < s.size()) out_ += s[i + 1];
            } else if (c == '\'' || c == '"') {
                const std::size_t close = s.find(c, i + 1);
                out_ += s.substr(i + 1, close == std::string_view::npos ? close : close - i - 1);
            } else if (c == '0' || c == '#') {
                Placeholder();
            } else if (c == '.') {
                Point();
            } else if (c != ',') {
                out_ += c;
            }
            i = next;
        }
        return out_;
    }

private:
    // Digit `pos` counted from the right of the integer part.
    void Digit(std::size_t pos) {
        out_ += whole_[whole_.size() - 1 - pos];
        if (l_.grouping && pos > 0 && pos % 3 == 0) out_ += ',';
    }

    void Placeholder() {
        if (afterPoint_) {
            // The fraction has already lost its optional zeros, so placeholders past its end write
            // nothing.
            if (nextFraction_ < fraction_.size()) out_ += fraction_[nextFraction_];
            ++nextFraction_;
            return;
        }
        // Place of this placeholder counted from the right. For 12345 in "#,##0" the first has
        // place 3: it writes the extra digit 1, then its own 2 with the comma after it.
        const auto pos = static_cast<std::size_t>(l_.intPlaceholders - 1 - nextInt_);
        // The leftmost placeholder also takes every digit the pattern has no room for.
        if (nextInt_ == 0)
            for (std::size_t p = whole_.size(); p-- > pos + 1;) Digit(p);
        if (pos < whole_.size()) Digit(pos);
        ++nextInt_;
    }

    void Point() {
        if (afterPoint_) return;
        afterPoint_ = true;
        // A pattern such as ".00" has no placeholder to carry the whole part, so it is written
        // before the point.
        if (l_.intPlaceholders == 0)
            for (std::size_t p = whole_.size(); p-- > 0;) Digit(p);
        // With every decimal trimmed the point goes too: 5 in "0.##" reads "5".
        if (!fraction_.empty()) out_ += '.';
    }

    // A reference, so the layout must outlive the writer.
    const Layout& l_;
    std::string whole_, fraction_, out_;
    int nextInt_ = 0;
    std::size_t nextFraction_ = 0;
    bool afterPoint_ = false;
};

}  // namespace

std::string NumberFormat::Custom(const DecimalDigits& value, std::string_view pattern) {
    const auto sections = Sections(pattern);
    std::string_view section = sections[0];
    bool ownSign = false;
    // The section is chosen from the value before rounding. An empty section falls back to the
    // first, and only the negative section drops the automatic minus, as it brings its own sign.
    if (value.IsNegative() && !value.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        ownSign = true;
    } else if (value.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }
    const Layout l = Analyse(section);
    DecimalDigits d = value;
    // Moves the decimal point before rounding, so the placeholders apply to the scaled number.
    // With "0%" 0.25 shifts by 2 and reads "25%"; with "0,.0" 12345 shifts by -3 and reads "12.3".
    d.Shift(2 * l.percents - 3 * l.scaleThousands);
    d.RoundToDecimals(l.decPlaceholders);

    std::string whole = d.IntegerDigits();
    if (static_cast<int>(whole.size()) < l.minIntDigits)
        whole.insert(0, static_cast<std::size_t>(l.minIntDigits) - whole.size(), '0');
    std::string fraction = d.FractionDigits(l.decPlaceholders);
    while (static_cast<int>(fraction.size()) > l.minDecDigits && fraction.back() == '0') fraction.pop_back();

    std::string text = Writer(l, std::move(whole), std::move(fraction)).Write(section);
    return d.IsNegative() && !d.IsZero() && !ownSign ? "-" + text : text;
}

}  // namespace engine
