/*
 * Turns a tagged string into glyph and sprite runs with fixed positions. Tokenizer cuts the text
 * into atoms and measures them, BreakLines groups the atoms into lines, FitLines shortens the
 * lines when the overflow mode asks for it, and LayOutText aligns what is left and emits the runs.
 * Lines are index ranges into one shared atom vector, so a word may be split only at or after the
 * start of the line being built. Atoms name colours by index into a list that only grows, which
 * keeps them valid after a colour tag closes.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Authoring.h"

namespace uikit {
namespace {

// The pieces that lines are made of. A word is a run of narrow characters in one colour; a colour change
// inside a word glues the parts, so that no break falls between them.
struct Atom {
    enum class Kind : uint8_t { Word, Blank, Wide, Sprite, Newline };
    Kind kind;
    // The characters of a Word or Wide atom, one space for a Blank (a tab too), the key of a
    // Sprite, empty for a Newline.
    std::string text;
    int color = -1; // index into the colour stack's history, -1 for the text's own colour
    bool glued = false;
    float width = 0.0f;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Spaces outside the quotes go, those inside stay. The size test keeps a lone quote mark from
// counting as both the opening and the closing one.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Good for one Run: the atoms are moved out at its end and the colour stack is not reset. The
// style and font are held by reference and must outlive it.
class Tokenizer {
public:
    Tokenizer(const TextStyle& style, const Font& font) : style_(style), font_(font) {}

    std::vector<Atom> Run(std::string_view text, std::vector<Color>& colors) {
        for (size_t i = 0; i < text.size();) {
            if (style_.richText && text[i] == '<' && Tag(text, i, colors)) continue;
            const size_t start = i;
            const char32_t c = NextCodePoint(text, i);
            const std::string_view piece = text.substr(start, i - start);
            if (c == '\n') {
                Push(Atom::Kind::Newline, {});
            } else if (c == ' ' || c == '\t') {
                Push(Atom::Kind::Blank, " ");
            } else if (IsWideCharacter(c)) {
                Push(Atom::Kind::Wide, piece);
            } else if (!atoms_.empty() && atoms_.back().kind == Atom::Kind::Word && !tagSinceLast_) {
                atoms_.back().text += piece;
            } else {
                // The last atom can be a Word here only when a tag came after it: a first colour
                // tag between "ab" and "cd" gives "ab" and a glued "cd" in colour 0.
                const bool glued = !atoms_.empty() && atoms_.back().kind == Atom::Kind::Word;
                Push(Atom::Kind::Word, piece);
                atoms_.back().glued = glued;
            }
        }
        for (Atom& atom : atoms_) {
            if (atom.kind == Atom::Kind::Sprite) {
                atom.width = style_.fontSize;
            } else if (atom.kind != Atom::Kind::Newline) {
                atom.width = font_.Width(atom.text, style_.fontSize);
            }
        }
        return std::move(atoms_);
    }

private:
    [[nodiscard]] int CurrentColor() const { return stack_.empty() ? -1 : stack_.back(); }

    void Push(Atom::Kind kind, std::string_view text) {
        atoms_.push_back({kind, std::string(text), CurrentColor()});
        tagSinceLast_ = false;
    }

    // Reads a known tag at text[i]; false leaves the '<' to be read as text.
    bool Tag(std::string_view text, size_t& i, std::vector<Color>& colors) {
        const size_t close = text.find('>', i);
        if (close == std::string_view::npos) return false;
        const std::string_view body = text.substr(i + 1, close - i - 1);
        if (body == "/color") {
            // Closes an open colour; with none open it is text.
            if (stack_.empty()) return false;
            // Only the stack shrinks; the colour stays in `colors`, where earlier atoms still
            // point.
            stack_.pop_back();
        } else if (body.starts_with("color=")) {
            Color color;
            if (!ParseHexColor(Unquote(body.substr(6)), color)) return false;
            colors.push_back(color);
            stack_.push_back(static_cast<int>(colors.size() - 1));
        } else if (body.starts_with("sprite ") && Trim(body.substr(7)).starts_with("name=")) {
            const std::string_view rest = Trim(body.substr(7));
            const std::string_view key = Unquote(rest.substr(5));
            if (key.empty()) return false;
            Push(Atom::Kind::Sprite, key);
        } else {
            return false;
        }
        // A colour change inside a word starts a new, glued part of it.
        tagSinceLast_ = true;
        i = close + 1;
        return true;
    }

    const TextStyle& style_;
    const Font& font_;
    std::vector<Atom> atoms_;
    std::vector<int> stack_;
    bool tagSinceLast_ = false;
};

// The bytes of the longest start of `text` whose characters fit in `room`; with `atLeastOne`, at least one
// character even when none fits.
size_t FittingPrefix(std::string_view text, float room, bool atLeastOne, float size, const Font& font) {
    size_t cut = 0;
    float width = 0.0f;
    for (size_t next = 0; next < text.size();) {
        const char32_t code = NextCodePoint(text, next);
        width += font.Advance(code, size);
        if (width > room) {
            if (cut == 0 && atLeastOne) cut = next;
            break;
        }
        cut = next;
    }
    return cut;
}

// Cuts a word after as many characters as fit in `room`; with `atLeastOne`, after one character even when
// none fits (a word alone on its line must make progress). True when the word was cut.
bool SplitWord(std::vector<Atom>& atoms, size_t index, float room, bool atLeastOne, const TextStyle& style,
               const Font& font) {
    const std::string& text = atoms[index].text;
    const size_t cut = FittingPrefix(text, room, atLeastOne, style.fontSize, font);
    if (cut == 0 || cut >= text.size()) return false;
    // The copy keeps the colour and the glued flag. Its text is taken before the head is
    // shortened, and the insertion comes last because it may move the atoms and leave `text` and
    // `head` dangling.
    Atom rest = atoms[index];
    rest.text = text.substr(cut);
    rest.width = font.Width(rest.text, style.fontSize);
    Atom& head = atoms[index];
    head.text.resize(cut);
    head.width = font.Width(head.text, style.fontSize);
    atoms.insert(atoms.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(rest));
    return true;
}

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
    bool ellipsis = false; // ends in "…" (its width is in `width`)
};

void MeasureLine(const std::vector<Atom>& atoms, Line& line) {
    // Blanks at the end of a line take no room and are not drawn.
    while (line.end > line.begin && atoms[line.end - 1].kind == Atom::Kind::Blank)
        --line.end;
    // Leaves out an ellipsis, so FitLines adds that width after measuring.
    line.width = 0.0f;
    for (size_t k = line.begin; k < line.end; ++k)
        line.width += atoms[k].width;
}

// Greedy: atoms are added until one crosses the width, then the line ends at the last allowed
// break. Each pass of the outer loop makes one line, so the result has at least one, even when
// there are no atoms. Splitting a word inserts atoms, which is why the vector is taken for
// writing.
std::vector<Line> BreakLines(std::vector<Atom>& atoms, const TextStyle& style, float maxWidth, const Font& font,
                             bool& brokeWord) {
    std::vector<Line> lines;
    const bool wrap = style.wrap && maxWidth > 0.0f;
    size_t i = 0;
    while (true) {
        Line line{i, i, 0.0f};
        float x = 0.0f;
        size_t lastBreak = 0;
        bool hasBreak = false;
        bool newline = false;
        while (i < atoms.size()) {
            if (atoms[i].kind == Atom::Kind::Newline) {
                newline = true;
                break;
            }
            // A break may fall before any atom but a glued word, and not at the line's start,
            // where it would make an empty line.
            const bool breakable = i > line.begin && (atoms[i].kind != Atom::Kind::Word || !atoms[i].glued);
            if (breakable) {
                lastBreak = i;
                hasBreak = true;
            }
            if (wrap && atoms[i].kind != Atom::Kind::Blank && x + atoms[i].width > maxWidth) {
                if (breakable) break;
                if (hasBreak) {
                    // Goes back so that a glued part moves to the next line with the word it
                    // belongs to.
                    i = lastBreak;
                    break;
                }
                // No break since the line's start, so a word has to be split. Only an atom at the
                // very start is forced to give up a character; a later glued part may be left
                // whole for the next line.
                if (atoms[i].kind == Atom::Kind::Word &&
                    SplitWord(atoms, i, maxWidth - x, i == line.begin, style, font))
                    brokeWord = true;
                // The atom at the line's start is taken even when too wide, such as a sprite;
                // without that the loop would make empty lines for ever.
                if (i > line.begin && x + atoms[i].width > maxWidth) break;
            }
            x += atoms[i].width;
            ++i;
        }
        line.end = i;
        MeasureLine(atoms, line);
        lines.push_back(line);
        if (newline) {
            // A new pass starts even when the text ends here, so "a\n" gives two lines.
            ++i;
            continue;
        }
        // The blanks where a line wraps are dropped.
        while (i < atoms.size() && atoms[i].kind == Atom::Kind::Blank)
            ++i;
        if (i >= atoms.size()) break;
    }
    return lines;
}

constexpr std::string_view kEllipsis = "\u2026";
// Absorbs rounding in summed widths, so a line exactly as wide as its area is not cut.
constexpr float kSlack = 0.01f;

// Cuts a line at `limit`: the atom that crosses it goes, a word only after the characters that still fit.
void CutLine(std::vector<Atom>& atoms, Line& line, float limit, const TextStyle& style, const Font& font) {
    float x = 0.0f;
    for (size_t k = line.begin; k < line.end; ++k) {
        Atom& atom = atoms[k];
        if (x + atom.width <= limit + kSlack) {
            x += atom.width;
            continue;
        }
        line.end = k;
        if (atom.kind == Atom::Kind::Word) {
            // With a limit of 25, after atoms of 10 and 5, a word of three characters 8 wide has a
            // room of 10: one character stays.
            if (const size_t cut = FittingPrefix(atom.text, limit - x, false, style.fontSize, font); cut > 0) {
                atom.text.resize(cut);
                atom.width = font.Width(atom.text, style.fontSize);
                line.end = k + 1;
            }
        }
        break;
    }
    MeasureLine(atoms, line);
}

// Keeps what fits the rectangle, as the overflow mode says; the lines that stay.
void FitLines(std::vector<Atom>& atoms, std::vector<Line>& lines, const TextStyle& style, const Rect& area,
              const Font::LineMetrics& m, const Font& font) {
    const float advance = m.lineHeight * style.lineSpacing;
    bool cut = false;
    if (area.height > 0.0f && lines.size() > 1) {
        // The first line takes its full height, each further one the advance: with both at 40, a
        // height of 100 leaves room for 1.5 more, so two lines stay.
        size_t fit = 1;
        if (advance > 0.0f && area.height > m.lineHeight)
            fit += static_cast<size_t>(std::floor((area.height - m.lineHeight) / advance + kSlack));
        if (fit < lines.size()) {
            lines.resize(fit);
            cut = true;
        }
    }
    const bool ellipsis = style.overflow == TextOverflow::Ellipsis;
    const float ellipsisWidth = ellipsis ? font.Width(kEllipsis, style.fontSize) : 0.0f;
    if (area.width <= 0.0f) return;
    for (size_t l = 0; l < lines.size(); ++l) {
        Line& line = lines[l];
        const bool tooWide = line.width > area.width + kSlack;
        const bool lastOfCut = cut && l + 1 == lines.size();
        if (!tooWide && !(ellipsis && lastOfCut)) continue;
        if (!ellipsis) {
            CutLine(atoms, line, area.width, style, font);
            continue;
        }
        const float limit = area.width - ellipsisWidth;
        // Even the ellipsis is too wide for the area: the line is left empty.
        if (limit < -kSlack) {
            line.end = line.begin;
            MeasureLine(atoms, line);
            continue;
        }
        // Cut only if the ellipsis needs the room: in an area of 100 with an ellipsis of 12, a
        // line of 80 keeps all its text and ends at 92.
        if (line.width > limit + kSlack) CutLine(atoms, line, limit, style, font);
        line.ellipsis = true;
        line.width += ellipsisWidth;
    }
}

// Relies on the order of TextAnchor, three to a row: MiddleRight is 5, so its column 5 % 3 = 2
// gives 1 (right) and, in AlignmentY, its row 5 / 3 = 1 gives 0.5 (middle).
float AlignmentX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}

float AlignmentY(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area, const Font& font) {
    TextLayout layout;
    layout.fontSize = style.fontSize;
    layout.metrics = font.Line(style.fontSize);
    if (text.empty()) return layout;

    std::vector<Color> colors;
    std::vector<Atom> atoms = Tokenizer(style, font).Run(text, colors);
    bool brokeWord = false;
    std::vector<Line> lines = BreakLines(atoms, style, area.width, font, brokeWord);

    const Font::LineMetrics& m = layout.metrics;
    const float advance = m.lineHeight * style.lineSpacing;
    const auto blockHeight = [&](size_t count) { return (static_cast<float>(count) - 1.0f) * advance + m.lineHeight; };
    float widest = 0.0f;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    // Judged before FitLines cuts anything, so it speaks of the whole text.
    layout.overflows = brokeWord || (area.width > 0.0f && widest > area.width + kSlack) ||
                       (area.height > 0.0f && blockHeight(lines.size()) > area.height + kSlack);
    if (style.overflow != TextOverflow::Overflow && layout.overflows) FitLines(atoms, lines, style, area, m, font);

    layout.lineCount = static_cast<int>(lines.size());
    layout.size.y = blockHeight(lines.size());
    for (const Line& line : lines)
        layout.size.x = std::max(layout.size.x, line.width);

    // y points up, so alignment lowers the top by its share of the free height: a top edge at 50,
    // a height of 100 and a block of 40 put a middle-aligned block's top at 20.
    const float top = area.YMax() - (area.height - layout.size.y) * AlignmentY(style.alignment);
    const float firstBaseline = top - m.ascent - (m.lineHeight - m.ascent - m.descent) * 0.5f;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = area.x + (area.width - line.width) * AlignmentX(style.alignment);
        const float baseline = firstBaseline - static_cast<float>(l) * advance;
        const auto emit = [&](Atom::Kind kind, std::string_view piece, int color, float width) {
            const bool sprite = kind == Atom::Kind::Sprite;
            TextLayoutRun* last = layout.runs.empty() ? nullptr : &layout.runs.back();
            // Compares colour values, not indexes, so neighbours with equal tints share a run. A
            // sprite neither joins a run nor is joined.
            const bool joins = !sprite && last && last->kind == TextLayoutRun::Kind::Glyphs &&
                               last->line == static_cast<int>(l) && last->tinted == (color >= 0) &&
                               (color < 0 || last->tint == colors[static_cast<size_t>(color)]);
            if (!joins) {
                TextLayoutRun run;
                run.kind = sprite ? TextLayoutRun::Kind::Sprite : TextLayoutRun::Kind::Glyphs;
                run.tinted = !sprite && color >= 0;
                if (run.tinted) run.tint = colors[static_cast<size_t>(color)];
                run.line = static_cast<int>(l);
                run.x = x;
                run.baseline = baseline;
                run.firstGlyph = static_cast<uint32_t>(layout.glyphs.size());
                layout.runs.push_back(std::move(run));
            }
            // Fetched anew, since push_back may have moved the runs `last` points into.
            TextLayoutRun& run = layout.runs.back();
            run.text += piece;
            run.width += width;
            if (!sprite) {
                float pen = x;
                for (size_t i = 0; i < piece.size();) {
                    const char32_t code = NextCodePoint(piece, i);
                    // A blank has no glyph but stays in the run's text and moves the pen.
                    if (code != ' ') {
                        layout.glyphs.push_back({code, pen});
                        ++run.glyphCount;
                    }
                    pen += font.Advance(code, style.fontSize);
                }
            }
            x += width;
        };
        for (size_t k = line.begin; k < line.end; ++k)
            emit(atoms[k].kind, atoms[k].text, atoms[k].color, atoms[k].width);
        if (line.ellipsis) {
            const int color = line.end > line.begin ? atoms[line.end - 1].color : -1;
            emit(Atom::Kind::Word, kEllipsis, color, font.Width(kEllipsis, style.fontSize));
        }
    }
    return layout;
}

} // namespace uikit
