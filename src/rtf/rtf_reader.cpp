#include "rtf/rtf_reader.h"

#include "text/cp1252.h"
#include "rtf/rtf_page_setup.h"
#include "text/rtf_tokenizer.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace qm {
namespace {

// Groups nested deeper than this are read as text-less: their braces are
// still counted, but no state is kept for them.
constexpr int kMaxGroupDepth = 200;
// Tab stops kept per paragraph state; further \tx words are ignored.
constexpr int kMaxTabStops = 64;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxHalfPoints = 3276;  // 1638 points
// 1440 × 100 = 144000 twips, 100 inches: the bound for indents, spacing, line spacing, tab
// positions and \deftab.
constexpr int kMaxIndent = 1440 * 100;
constexpr int kDefaultTabTwips = 720;

// Where a group's text goes: Text into the document, FontTable into font names; ColorTable and
// Skip drop both text and formatting words.
enum class Destination { Text, Skip, FontTable, ColorTable };

struct FontEntry {
    QString family;
    QFont::StyleHint hint = QFont::AnyStyle;
};

// Compared as a whole by SyncFormat; any differing field starts a new run of text.
struct CharState {
    int font = -1;  // -1: the default font
    // 24 half points is 12 pt.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0;  // 1 superscript, -1 subscript

    bool operator==(const CharState&) const = default;
};

struct TabStop {
    int position = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;  // \sl: >0 at least, <0 exactly, 0 single
    // With \slmult1, lineSpacing is in 240ths of a single line, so 480 means double.
    bool lineMultiple = false;
    std::vector<TabStop> tabs;
    // Set by \tqr, \tqc or \tqdec and used by the next \tx or \tb, then back to left.
    QTextOption::TabType pendingTabType = QTextOption::LeftTab;
};

// Copied whole when a group opens and dropped when it closes, so formatting inside braces ends
// with them.
struct GroupState {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// Build consumes the tokenizer, so each builder reads its bytes once.
class RtfBuilder {
public:
    explicit RtfBuilder(std::string_view bytes)
        : tokens_(bytes), document_(std::make_unique<QTextDocument>()), cursor_(document_.get()) {
        document_->setUndoRedoEnabled(false);
        document_->setUseDesignMetrics(true);
        // Default tab stops every half inch, as RTF readers assume.
        QTextOption option = document_->defaultTextOption();
        // 720 twips / 15 = 48 Qt units, which Qt scales back to 720 twips on the 1440-dpi layout
        // device.
        option.setTabStopDistance(kDefaultTabTwips / kTwipsPerQtUnit);
        document_->setDefaultTextOption(option);
        // The bottom state is never popped and is Skip, so bytes before \rtf, and groups copied
        // from it, produce no text.
        stack_.emplace_back();
        stack_.back().destination = Destination::Skip;  // until {\rtf
    }

    RtfReading Build() {
        cursor_.beginEditBlock();
        Run();
        if (refusal_ == RtfRefusal::None) FinishDocument();
        cursor_.endEditBlock();
        if (refusal_ == RtfRefusal::None) {
            ApplyPageSetup(*document_, page_);  // lays it out
            // Qt's layout positions overflow past about 33 million twips.
            const long long pages = document_->pageCount();
            // Multiplied in long long; with Letter paper each page counts 15840 twips. Zero pages
            // is refused as well.
            if (pages < 1 || pages * PageSetupOf(*document_).paperHeight > kMaxRtfHeightTwips) {
                refusal_ = RtfRefusal::TooLong;
            }
        }
        if (refusal_ != RtfRefusal::None) {
            // An empty page in its place; the reason goes to the user.
            auto empty = std::make_unique<QTextDocument>();
            ApplyPageSetup(*empty, RtfPageSetup{});
            return {std::move(empty), refusal_};
        }
        return {std::move(document_), RtfRefusal::None};
    }

private:
    GroupState& State() { return stack_.back(); }

    // Stops at the End token, or before the next token once any counter has set a refusal, so a
    // refused document is not read to its end.
    void Run() {
        while (refusal_ == RtfRefusal::None) {
            const RtfToken token = tokens_.Next();
            switch (token.kind) {
            case RtfTokenKind::End:
                return;
            case RtfTokenKind::GroupStart:
                OpenGroup();
                break;
            case RtfTokenKind::GroupEnd:
                CloseGroup();
                break;
            case RtfTokenKind::Text:
                // Only the first byte of a text token is used.
                Text(token.word[0]);
                break;
            case RtfTokenKind::ControlSymbol:
                Symbol(token.symbol);
                break;
            case RtfTokenKind::ControlWord:
                Word(token);
                break;
            }
        }
    }

    // Past kMaxGroupDepth states groups are only counted: with 200 states, '{' makes
    // overflowDepth_ 1, nested braces raise it further, and each matching '}' lowers it without
    // popping.
    void OpenGroup() {
        if (overflowDepth_ > 0 || static_cast<int>(stack_.size()) >= kMaxGroupDepth) {
            ++overflowDepth_;
            return;
        }
        GroupState copy = State();
        stack_.push_back(std::move(copy));
        // Lets Word tell whether a destination word is the first thing in its group.
        groupJustOpened_ = true;
        pendingSkip_ = 0;
    }

    void CloseGroup() {
        groupJustOpened_ = false;
        pendingSkip_ = 0;
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            return;
        }
        // A font entry closed by its brace instead of ';', as in {\f1 Arial}, is stored here.
        if (State().destination == Destination::FontTable) EndFontEntry();
        // The bottom state stays, so an unmatched '}' changes nothing.
        if (stack_.size() > 1) stack_.pop_back();
    }

    bool Skipping() const { return overflowDepth_ > 0 || stack_.back().destination != Destination::Text; }

    // ---- text ----

    void Text(char c) {
        groupJustOpened_ = false;
        if (overflowDepth_ > 0) return;
        if (State().destination == Destination::FontTable) {
            FontText(c);
            return;
        }
        if (Skipping()) return;
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        const auto byte = static_cast<unsigned char>(c);
        // Raw line ends in RTF are not text; paragraphs end with \par.
        if (byte == '\r' || byte == '\n') return;
        if (byte == '\t') {
            AppendChar(QChar(u'\t'));
            return;
        }
        if (byte < 0x20) return;  // control bytes of binary junk
        AppendByte(c);
    }

    // Bytes are kept raw and converted from cp1252 in FlushBytes, a run at a time.
    void AppendByte(char c) {
        if (State().chars.hidden) return;
        CountLetter(c == ' ');
        SyncFormat();
        pendingBytes_ += c;
    }

    void AppendChar(QChar ch) {
        if (State().chars.hidden) return;
        if (ch == QChar(0x2028)) CountLineBreak();
        // Tab, line break and en, em and four-per-em spaces end a word for the length limit; any
        // other character, a no-break space included, lengthens it.
        CountLetter(ch == u'\t' || ch == QChar(0x2028) || ch == QChar(0x2002) || ch == QChar(0x2003) ||
                    ch == QChar(0x2005));
        SyncFormat();
        // Bytes buffered before this character are converted first so the text keeps its order.
        FlushBytes();
        pendingText_ += ch;
    }

    // Qt breaks a word too long for its line wherever it must, but looks
    // at the rest of the word again, run by run, for every line it fills.
    void CountLetter(bool space) {
        if (space) {
            EndWord();
            return;
        }
        // The refusal stops Run at its next token, and Build then discards everything read.
        if (++wordLength_ > kMaxRtfWordLength) refusal_ = RtfRefusal::WordTooLong;
    }

    // Qt's layout of one paragraph stalls once its forced line breaks make
    // it taller than about 8 million twips; counted at 1.2 times the font
    // size or the exact line spacing, whichever is more.
    void CountLineBreak() {
        const ParaState& p = State().para;
        // halfPoints / 2 pt × 20 twips × 1.2 = halfPoints × 12; 24 half points (12 pt) gives 288
        // twips.
        const long long fontLine = State().chars.halfPoints * 12LL;
        // With \slmult1 the spacing is a fraction of that line: \sl480 at 12 pt gives 480 × 288 /
        // 240 = 576; otherwise it is twips as they stand.
        const long long spacing = p.lineMultiple ? std::abs(p.lineSpacing) * fontLine / 240 : std::abs(p.lineSpacing);
        paragraphHeight_ += std::max(fontLine, spacing);
        if (paragraphHeight_ > kMaxRtfParagraphHeightTwips) refusal_ = RtfRefusal::ParagraphTooLong;
    }

    void EndWord() {
        wordLength_ = 0;
        wordFormatChanges_ = 0;
    }

    // Each new font costs Qt's font cache a search of every font before it.
    void CountFont(const CharState& s) {
        // Fonts count as distinct by family, size, weight, slant and vertical position; underline
        // and strike add nothing, nor does a repeat.
        fontsUsed_.emplace(FontFor(s.font).family, s.halfPoints, s.bold, s.italic, s.vertical);
        if (static_cast<int>(fontsUsed_.size()) > kMaxRtfFonts) refusal_ = RtfRefusal::TooManyFonts;
    }

    void AppendUnicode(int value) {
        if (value < 0) value += 65536;
        if (value < 0 || value > 0xFFFF) value = 0xFFFD;
        const char16_t unit = static_cast<char16_t>(value);
        if (QChar::isHighSurrogate(unit)) {
            highSurrogate_ = unit;
            return;
        }
        if (QChar::isLowSurrogate(unit)) {
            // A complete pair goes in directly and counts as one letter; a low surrogate without
            // its high half becomes U+FFFD.
            if (highSurrogate_ != 0) {
                if (!State().chars.hidden) {
                    CountLetter(false);
                    SyncFormat();
                    FlushBytes();
                    pendingText_ += QChar(highSurrogate_);
                    pendingText_ += QChar(unit);
                }
                highSurrogate_ = 0;
            } else {
                AppendChar(QChar(0xFFFD));
            }
            return;
        }
        // Any other code unit drops an unpaired high surrogate.
        highSurrogate_ = 0;
        // Control characters other than tab are not text.
        if (unit < 0x20 && unit != u'\t') return;
        AppendChar(QChar(unit));
    }

    // Text written so far keeps the format it was written in.
    void SyncFormat() {
        // A run is flushed only when the current group's format differs from the buffered text's,
        // so neighbouring groups with equal formatting share a run.
        if (State().chars == pendingFormat_) return;
        // The letter just counted is not the word's first.
        if (wordLength_ > 1 && ++wordFormatChanges_ > kMaxRtfFormatChangesInWord) {
            refusal_ = RtfRefusal::WordTooComplex;
        }
        Flush();
        pendingFormat_ = State().chars;
    }

    void FlushBytes() {
        if (pendingBytes_.empty()) return;
        pendingText_ += QString::fromStdString(Cp1252ToUtf8(pendingBytes_));
        pendingBytes_.clear();
    }

    // Inserts the buffered run with the format it was written in; only text actually inserted adds
    // to the font count.
    void Flush() {
        FlushBytes();
        if (pendingText_.isEmpty()) return;
        CountFont(pendingFormat_);
        cursor_.insertText(pendingText_, CharFormat(pendingFormat_));
        pendingText_.clear();
        // Read by PageBreak and FinishDocument to know whether the current paragraph is empty.
        blockHasText_ = true;
    }

    QTextCharFormat CharFormat(const CharState& s) const {
        QTextCharFormat format;
        const FontEntry& font = FontFor(s.font);
        format.setFontFamilies(QStringList{font.family});
        format.setFontStyleHint(font.hint);
        // Half points to points: 24 becomes 12 pt.
        format.setFontPointSize(s.halfPoints / 2.0);
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        format.setFontStrikeOut(s.strike);
        if (s.vertical > 0) format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (s.vertical < 0) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return format;
    }

    // Looks up the font number, then the \deff font, then falls back to Times New Roman as a
    // serif; an entry with an empty family falls back too.
    const FontEntry& FontFor(int number) const {
        static const FontEntry fallback{QStringLiteral("Times New Roman"), QFont::Serif};
        auto it = fonts_.find(number);
        if (it == fonts_.end()) it = fonts_.find(defaultFont_);
        if (it == fonts_.end() || it->second.family.isEmpty()) return fallback;
        return it->second;
    }

    // ---- paragraphs ----

    QTextBlockFormat BlockFormat(const ParaState& p) const {
        QTextBlockFormat format;
        format.setAlignment(p.alignment);
        // Qt takes indents in device units but scales vertical spacing.
        format.setLeftMargin(p.leftIndent);
        format.setRightMargin(p.rightIndent);
        format.setTextIndent(p.firstIndent);
        // 240 twips of space before become 16 Qt units, one sixth of an inch.
        format.setTopMargin(p.spaceBefore / kTwipsPerQtUnit);
        format.setBottomMargin(p.spaceAfter / kTwipsPerQtUnit);
        if (p.lineSpacing != 0 && !p.lineMultiple) {
            // Positive \sl is a minimum, negative an exact height: \sl-360 fixes each line at 360
            // twips.
            format.setLineHeight(std::abs(p.lineSpacing), p.lineSpacing > 0
                                                              ? QTextBlockFormat::MinimumHeight
                                                              : QTextBlockFormat::FixedHeight);
        } else if (p.lineSpacing > 0 && p.lineMultiple) {
            // \sl360\slmult1 becomes 360 × 100 / 240 = 150 percent; a negative multiple stays
            // single spacing.
            format.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        }
        // Tab stops count from the page margin; Qt counts them from the
        // start of the line. Measured from the first line, which is where
        // the documents' tabs are.
        QList<QTextOption::Tab> tabs;
        // A copy, so the added hanging-indent stop does not enter the paragraph state.
        std::vector<TabStop> stops = p.tabs;
        // A hanging indent without a stop of its own tabs to the indent.
        if (p.firstIndent < 0 && p.leftIndent > 0) stops.push_back({p.leftIndent, QTextOption::LeftTab});
        // stable_sort keeps stops at the same position in the order they were given.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
        for (const TabStop& stop : stops) {
            // With \li720\fi-720 the first line starts at the margin, so \tx1440 becomes (1440 −
            // 720 + 720) / 15 = 96 Qt units from the line start.
            const double position = (stop.position - p.leftIndent - p.firstIndent) / kTwipsPerQtUnit;
            // Stops at or before the first line's start cannot be reached and are dropped.
            if (position <= 0) continue;
            QTextOption::Tab tab(position, stop.type);
            if (stop.type == QTextOption::DelimiterTab) tab.delimiter = u'.';
            tabs.append(tab);
        }
        format.setTabPositions(tabs);
        // Set by \page or \pagebb for the paragraph being ended.
        if (breakBefore_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return format;
    }

    // Ends the current block with the paragraph state in force at \par, so formatting set anywhere
    // in the paragraph applies to all of it, then starts a new block and resets the per-paragraph
    // counters.
    void EndParagraph() {
        Flush();
        cursor_.setBlockFormat(BlockFormat(State().para));
        // An empty paragraph is as high as the font of its paragraph mark.
        CountFont(State().chars);
        cursor_.setBlockCharFormat(CharFormat(State().chars));
        cursor_.insertBlock();
        EndWord();
        paragraphHeight_ = 0;
        blockHasText_ = false;
        breakBefore_ = false;
        // At least one paragraph was ended; FinishDocument uses this to spot the empty block after
        // the last \par.
        paragraphs_ = true;
    }

    // In text\page\page the first \page ends "text" and marks the next paragraph; the second ends
    // that empty, marked paragraph and marks another, so each break starts a page of its own.
    void PageBreak() {
        Flush();
        // A paragraph that already starts a page is ended, so that a second
        // break in a row leaves an empty page as word processors do.
        if (blockHasText_ || breakBefore_) EndParagraph();
        breakBefore_ = true;
    }

    // Finishes the block the cursor is in: for a\par the empty block made by that \par is removed,
    // so the document ends with "a"; otherwise the last block gets the current paragraph and mark
    // formats.
    void FinishDocument() {
        Flush();
        // A block waiting for a page break is kept, so the break still makes its page.
        const bool trailingEmpty = !blockHasText_ && paragraphs_ && !breakBefore_;
        if (trailingEmpty) {
            // The paragraph mark of the last \par ends the document.
            cursor_.deletePreviousChar();
        } else {
            cursor_.setBlockFormat(BlockFormat(State().para));
            CountFont(State().chars);
            cursor_.setBlockCharFormat(CharFormat(State().chars));
        }
    }

    // ---- font table ----

    void FontText(char c) {
        // ';' ends one entry of the font table.
        if (c == ';') {
            EndFontEntry();
            return;
        }
        if (c == '\r' || c == '\n') return;
        if (static_cast<unsigned char>(c) < 0x20) return;
        // Names are capped at 256 bytes.
        if (fontName_.size() < 256) fontName_ += c;
    }

    // Trims spaces at both ends; an empty name stores nothing, and a repeated font number replaces
    // the earlier entry.
    void EndFontEntry() {
        std::string name = fontName_;
        fontName_.clear();
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        if (name.empty()) return;
        FontEntry& entry = fonts_[fontNumber_];
        entry.family = QString::fromStdString(Cp1252ToUtf8(name));
        entry.hint = fontHint_;
        fontHint_ = QFont::AnyStyle;
    }

    // ---- control words ----

    void Symbol(char c) {
        groupJustOpened_ = false;
        if (c == '*') {
            // {\* ...}: an optional destination this reader does not know.
            if (overflowDepth_ == 0 && stack_.size() > 1) State().destination = Destination::Skip;
            return;
        }
        // Handled even while skipping, so that the two digits are taken from the token stream and
        // never read as text.
        if (c == '\'') {
            HexByte();
            return;
        }
        if (Skipping()) return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            if (ConsumeSkip()) return;
            AppendByte(c);
            break;
        case '~':
            if (ConsumeSkip()) return;
            AppendChar(QChar(0x00A0));
            break;
        case '-':
            if (ConsumeSkip()) return;
            AppendChar(QChar(0x00AD));
            break;
        case '_':
            if (ConsumeSkip()) return;
            AppendChar(QChar(0x2011));
            break;
        // A backslash before a raw line end is a paragraph break, like \par.
        case '\r':
        case '\n':
            EndParagraph();
            break;
        case '\t':
            AppendChar(QChar(u'\t'));
            break;
        default:
            break;
        }
    }

    bool ConsumeSkip() {
        if (pendingSkip_ <= 0) return false;
        --pendingSkip_;
        return true;
    }

    // \'e9 gives 14 × 16 + 9 = 233, a cp1252 byte appended like any other.
    void HexByte() {
        // Two hex digits follow \' as plain text tokens.
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            const RtfToken t = tokens_.Next();
            if (t.kind != RtfTokenKind::Text) {
                // Not a hex digit: the token is lost, as in other readers.
                if (t.kind == RtfTokenKind::GroupStart) OpenGroup();
                if (t.kind == RtfTokenKind::GroupEnd) CloseGroup();
                return;
            }
            const char d = t.word[0];
            int digit = -1;
            if (d >= '0' && d <= '9') digit = d - '0';
            if (d >= 'a' && d <= 'f') digit = d - 'a' + 10;
            if (d >= 'A' && d <= 'F') digit = d - 'A' + 10;
            // A character that is not a hex digit is lost along with the byte.
            if (digit < 0) return;
            value = value * 16 + digit;
        }
        // Inside the font table the byte belongs to the font name.
        if (State().destination == Destination::FontTable) {
            FontText(static_cast<char>(value));
            return;
        }
        if (Skipping()) return;
        if (ConsumeSkip()) return;
        if (value < 0x20 && value != '\t') return;
        if (value == '\t') {
            AppendChar(QChar(u'\t'));
            return;
        }
        AppendByte(static_cast<char>(value));
    }

    // Destinations whose content is not document text.
    static bool IsSkippedDestination(std::string_view w) {
        static constexpr std::string_view kSkipped[] = {
            "info",      "stylesheet", "pict",       "object",      "header",     "headerl",
            "headerr",   "headerf",    "footer",     "footerl",     "footerr",    "footerf",
            "footnote",  "annotation", "atnid",      "atnauthor",   "xe",         "tc",
            "fldinst",   "listtable",  "listoverridetable",         "rsidtbl",    "revtbl",
            "filetbl",   "themedata",  "colorschememapping",        "latentstyles",
            "datastore", "generator",  "xmlnstbl",   "userprops",   "nonshppict", "shp",
            "shpinst",   "bkmkstart",  "bkmkend",    "template",    "author",     "operator",
            "title",     "subject",    "keywords",   "comment",     "doccomm",    "company",
            "printim",   "creatim",    "revtim",     "buptim",      "pgdsctbl",   "mmathPr",
            "ftnsep",    "ftnsepc",    "ftncn",      "aftnsep",     "aftnsepc",   "aftncn",
            "private",   "objdata",    "blipuid",    "pntext",      "pntxta",     "pntxtb",
            "listtext",  "do",         "background", "formfield",   "datafield",
        };
        return std::find(std::begin(kSkipped), std::end(kSkipped), w) != std::end(kSkipped);
    }

    void Word(const RtfToken& t) {
        // Read before the reset, since this word may be what makes the group a destination.
        const bool atGroupStart = groupJustOpened_;
        groupJustOpened_ = false;
        const std::string_view w = t.word;
        const int n = t.parameter;
        if (w == "bin") {
            // Binary data is never text, whatever group it is in.
            tokens_.SkipBytes(t.hasParameter ? n : 0);
            return;
        }
        if (overflowDepth_ > 0) return;
        GroupState& s = State();

        // Only the first \rtf inside a group turns text on, for that group and the groups nested
        // in it.
        if (w == "rtf" && stack_.size() >= 2 && !started_) {
            started_ = true;
            s.destination = Destination::Text;
            return;
        }
        if (w == "fonttbl") {
            s.destination = Destination::FontTable;
            fontName_.clear();
            return;
        }
        if (w == "colortbl") {
            s.destination = Destination::ColorTable;
            return;
        }
        if (IsSkippedDestination(w)) {
            // A listed word makes its group Skip only as the group's first word, as in {\info
            // ...}; \fldinst is skipped wherever it appears.
            if (atGroupStart || w == "fldinst") s.destination = Destination::Skip;
            return;
        }
        if (s.destination == Destination::FontTable) {
            FontWord(w, t);
            return;
        }
        // Color table entries and skipped groups ignore every other word.
        if (s.destination != Destination::Text) return;

        // Document and section formatting.
        if (w == "deff") {
            defaultFont_ = n;
        } else if (w == "paperw" || w == "pgwsxn") {
            if (t.hasParameter) page_.paperWidth = n;
        } else if (w == "paperh" || w == "pghsxn") {
            if (t.hasParameter) page_.paperHeight = n;
        } else if (w == "margl" || w == "marglsxn") {
            if (t.hasParameter) page_.marginLeft = n;
        } else if (w == "margr" || w == "margrsxn") {
            if (t.hasParameter) page_.marginRight = n;
        } else if (w == "margt" || w == "margtsxn") {
            if (t.hasParameter) page_.marginTop = n;
        } else if (w == "margb" || w == "margbsxn") {
            if (t.hasParameter) page_.marginBottom = n;
        } else if (w == "deftab") {
            if (t.hasParameter && n > 0) {
                QTextOption option = document_->defaultTextOption();
                // \deftab360 gives stops every 24 Qt units, a quarter inch.
                option.setTabStopDistance(Clamp(n, 1, kMaxIndent) / kTwipsPerQtUnit);
                document_->setDefaultTextOption(option);
            }
        } else if (w == "uc") {
            s.unicodeSkip = Clamp(n, 0, kMaxUnicodeSkip);
        } else if (w == "u") {
            if (ConsumeSkip()) return;
            AppendUnicode(n);
            pendingSkip_ = s.unicodeSkip;
            return;
        } else if (SpecialCharacter(w)) {
            return;
        } else if (CharacterWord(w, t, s.chars) || ParagraphWord(w, t, s.para)) {
            // A formatting word; it applies to what follows.
        } else if (w == "par" || w == "sect" || w == "row") {
            EndParagraph();
        } else if (w == "page") {
            PageBreak();
        } else if (w == "pagebb") {
            breakBefore_ = true;
        }
        // The characters a \u stands for end at the next control word.
        pendingSkip_ = 0;
    }

    // Words inside a font table entry: \f numbers the entry, and the family words set the style
    // hint stored with it.
    void FontWord(std::string_view w, const RtfToken& t) {
        if (w == "f") {
            fontNumber_ = t.parameter;
        } else if (w == "froman") {
            fontHint_ = QFont::Serif;
        } else if (w == "fswiss") {
            fontHint_ = QFont::SansSerif;
        } else if (w == "fmodern") {
            fontHint_ = QFont::TypeWriter;
        } else if (w == "fscript") {
            fontHint_ = QFont::Cursive;
        } else if (w == "fdecor") {
            fontHint_ = QFont::Decorative;
        } else if (w == "falt" || w == "panose" || w == "fname") {
            // Alternative names are not the font's name.
            State().destination = Destination::Skip;
        }
    }

    // \b and \b1 turn a style on, \b0 turns it off.
    static bool Toggle(const RtfToken& t) { return !t.hasParameter || t.parameter != 0; }

    bool CharacterWord(std::string_view w, const RtfToken& t, CharState& c) {
        if (w == "plain") {
            // Back to defaults, including font -1, which FontFor resolves to the \deff font.
            c = CharState{};
        } else if (w == "f") {
            c.font = t.parameter;
        } else if (w == "fs") {
            // \fs0 or a missing size means 12 pt; other sizes are clamped to 1 to 1638 pt.
            c.halfPoints = t.hasParameter && t.parameter > 0 ? Clamp(t.parameter, 2, kMaxHalfPoints) : 24;
        } else if (w == "b") {
            c.bold = Toggle(t);
        } else if (w == "i") {
            c.italic = Toggle(t);
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" ||
                   w == "ulth") {
            c.underline = Toggle(t);
        } else if (w == "ulnone") {
            c.underline = false;
        } else if (w == "strike") {
            c.strike = Toggle(t);
        } else if (w == "v") {
            c.hidden = Toggle(t);
        } else if (w == "super") {
            c.vertical = 1;
        } else if (w == "sub") {
            c.vertical = -1;
        } else if (w == "nosupersub") {
            c.vertical = 0;
        } else {
            return false;
        }
        return true;
    }

    bool ParagraphWord(std::string_view w, const RtfToken& t, ParaState& p) {
        const int n = t.parameter;
        if (w == "pard") {
            // Resets alignment, indents, spacing and tab stops.
            p = ParaState{};
        } else if (w == "ql") {
            p.alignment = Qt::AlignLeft;
        } else if (w == "qc") {
            p.alignment = Qt::AlignHCenter;
        } else if (w == "qr") {
            p.alignment = Qt::AlignRight;
        } else if (w == "qj") {
            p.alignment = Qt::AlignJustify;
        } else if (w == "li") {
            p.leftIndent = Clamp(n, -kMaxIndent, kMaxIndent);
        } else if (w == "ri") {
            p.rightIndent = Clamp(n, -kMaxIndent, kMaxIndent);
        } else if (w == "fi") {
            p.firstIndent = Clamp(n, -kMaxIndent, kMaxIndent);
        } else if (w == "sb") {
            // Negative spacing before or after counts as none.
            p.spaceBefore = Clamp(n, 0, kMaxIndent);
        } else if (w == "sa") {
            p.spaceAfter = Clamp(n, 0, kMaxIndent);
        } else if (w == "sl") {
            p.lineSpacing = Clamp(n, -kMaxIndent, kMaxIndent);
        } else if (w == "slmult") {
            p.lineMultiple = Toggle(t);
        } else if (w == "tqr") {
            p.pendingTabType = QTextOption::RightTab;
        } else if (w == "tqc") {
            p.pendingTabType = QTextOption::CenterTab;
        } else if (w == "tqdec") {
            p.pendingTabType = QTextOption::DelimiterTab;
        } else if (w == "tx" || w == "tb") {
            if (static_cast<int>(p.tabs.size()) < kMaxTabStops && w == "tx")
                p.tabs.push_back({Clamp(n, 0, kMaxIndent), p.pendingTabType});
            p.pendingTabType = QTextOption::LeftTab;
        } else {
            return false;
        }
        return true;
    }

    bool SpecialCharacter(std::string_view w) {
        char16_t ch = 0;
        if (w == "tab") ch = u'\t';
        else if (w == "line") ch = 0x2028;
        else if (w == "emdash") ch = 0x2014;
        else if (w == "endash") ch = 0x2013;
        else if (w == "emspace") ch = 0x2003;
        else if (w == "enspace") ch = 0x2002;
        else if (w == "qmspace") ch = 0x2005;
        else if (w == "bullet") ch = 0x2022;
        else if (w == "lquote") ch = 0x2018;
        else if (w == "rquote") ch = 0x2019;
        else if (w == "ldblquote") ch = 0x201C;
        else if (w == "rdblquote") ch = 0x201D;
        else if (w == "cell") ch = u'\t';
        else return false;
        if (ConsumeSkip()) return true;
        AppendChar(QChar(ch));
        return true;
    }

    RtfTokenizer tokens_;
    RtfRefusal refusal_ = RtfRefusal::None;
    // Letters since the last space, tab or paragraph end.
    int wordLength_ = 0;
    int wordFormatChanges_ = 0;
    long long paragraphHeight_ = 0;  // of its forced line breaks, in twips
    // Distinct fonts of the text inserted so far, checked against kMaxRtfFonts.
    std::set<std::tuple<QString, int, bool, bool, int>> fontsUsed_;
    std::unique_ptr<QTextDocument> document_;
    QTextCursor cursor_;
    // Group states; the back is the current group and the bottom one is never popped.
    std::vector<GroupState> stack_;
    // Braces opened past kMaxGroupDepth and not yet closed.
    int overflowDepth_ = 0;
    // Set by the first \rtf.
    bool started_ = false;
    bool groupJustOpened_ = false;

    RtfPageSetup page_;
    std::map<int, FontEntry> fonts_;
    int defaultFont_ = 0;
    // Number of the font table entry being read.
    int fontNumber_ = 0;
    std::string fontName_;
    QFont::StyleHint fontHint_ = QFont::AnyStyle;

    // Format of the text buffered in pendingBytes_ and pendingText_.
    CharState pendingFormat_;
    std::string pendingBytes_;
    QString pendingText_;
    int pendingSkip_ = 0;
    // 0 when no high surrogate is waiting.
    char16_t highSurrogate_ = 0;
    bool blockHasText_ = false;
    // The current paragraph starts on a new page.
    bool breakBefore_ = false;
    bool paragraphs_ = false;
};

}  // namespace

// A fresh builder for each call.
RtfReading ReadRtfDocument(std::string_view rtfBytes) { return RtfBuilder(rtfBytes).Build(); }

// Drops the refusal; a refused input comes back as an empty page.
std::unique_ptr<QTextDocument> ReadRtf(std::string_view rtfBytes) { return ReadRtfDocument(rtfBytes).document; }

// Height limits are reported in Letter pages of 15840 twips, rounded down; None gives an empty
// string.
std::string RtfRefusalReason(RtfRefusal refusal) {
    switch (refusal) {
    case RtfRefusal::WordTooLong:
        return "it has a word of more than " + std::to_string(kMaxRtfWordLength) + " letters without a space";
    case RtfRefusal::WordTooComplex:
        return "it has a word whose font or style changes more than " +
               std::to_string(kMaxRtfFormatChangesInWord) + " times";
    case RtfRefusal::ParagraphTooLong:
        return "it has a paragraph of more than " + std::to_string(kMaxRtfParagraphHeightTwips / 15840) +
               " pages of Letter paper of forced line breaks";
    case RtfRefusal::TooLong:
        return "it is longer than " + std::to_string(kMaxRtfHeightTwips / 15840) + " pages of Letter paper";
    case RtfRefusal::TooManyFonts:
        return "it uses more than " + std::to_string(kMaxRtfFonts) + " different fonts and font sizes";
    case RtfRefusal::None:
        break;
    }
    return {};
}

}  // namespace qm
