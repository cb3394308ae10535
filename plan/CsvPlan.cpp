// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/CsvPlan.h"

#include "plan/ChannelTableLayout.h"
#include "plan/RegularFile.h"
#include "plan/ValueTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace merlin {

namespace {

// What the list's tone columns hold when no tone is set.
constexpr std::string_view kUnusedTone = "88.5";
// A refused list names this many problems at most; a file of garbage would name thousands.
constexpr std::size_t kMaxProblems = 100;

// The columns the reader uses, as indices into kColumnNames and into the header's column map;
// kColumnsRead counts them. Any other column in a file is ignored.
enum Column : int {
    kLocation,
    kFrequency,
    kDuplex,
    kTone,
    kRToneFreq,
    kCToneFreq,
    kCrossMode,
    kSkip,
    kColumnsRead
};
constexpr std::array<std::string_view, kColumnsRead> kColumnNames = {
    "Location", "Frequency", "Duplex", "Tone", "rToneFreq", "cToneFreq", "CrossMode", "Skip"};

// Only spaces and tabs are blanks; line breaks never reach a field outside quotes.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// ASCII letters compare without case, so a header "location" matches "Location".
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The length of the well-formed UTF-8 sequence at the start of text, and the character it
// encodes; 0 when it does not start with one.
std::size_t Utf8Sequence(std::string_view text, char32_t& character) {
    // The table gives each multibyte form a lead mask and pattern, a length and the smallest
    // character it may encode. For "é" (0xC3 0xA9): 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9,
    // at least 0x80, so 2 is returned. Overlong 0xC0 0x80 gives 0, below 0x80, so 0 is returned.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    struct Form {
        unsigned char mask, lead;
        std::size_t length;
        char32_t min;
    };
    constexpr Form kForms[] = {
        {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                   [&](const Form& f) { return (lead & f.mask) == f.lead; });
    if (form == std::end(kForms))
        return 0;
    const std::size_t length = form->length;
    const char32_t min = form->min;
    character = lead & static_cast<unsigned char>(~form->mask);
    // The length is checked before any continuation byte is read, so byte(i) never reads past the
    // text.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        character = character << 6 | (byte(i) & 0x3F);
    }
    // UTF-16 surrogates and values past U+10FFFF are refused like overlong forms.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < min || surrogate || character > 0x10FFFF ? 0 : length;
}

// Characters that make a terminal or a box act, or show the text in another order than it has.
bool ActsOnTheText(char32_t c) {
    // C0 and C1 controls, DEL, and the Unicode bidirectional marks, embeddings, overrides and
    // isolates.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A field as a message quotes it: short, and without bytes a terminal or a box would act on.
// Text in UTF-8 shows as written; any other byte as '?'.
std::string Quoted(std::string_view text) {
    // Counts characters, not bytes: a field of 30 ASCII characters shows its first 24, then "...".
    constexpr std::size_t kShown = 24; // characters
    std::string out = "\"";
    std::size_t shown = 0;
    while (!text.empty() && shown < kShown) {
        char32_t c = 0;
        const std::size_t length = Utf8Sequence(text, c);
        if (length == 0 || ActsOnTheText(c))
            out += '?';
        else
            out.append(text.substr(0, length));
        // An invalid byte is shown as one '?' and skipped alone, so the loop always advances.
        text.remove_prefix(std::max<std::size_t>(length, 1));
        ++shown;
    }
    if (!text.empty())
        out += "...";
    return out + "\"";
}

// A plain decimal number and nothing else: digits with at most one point, no sign, no exponent.
std::optional<double> DecimalOf(std::string_view text) {
    // "27.125" and "27." are accepted; "-1", "1e3" and "1,5" are refused, and so is "." for having
    // no digit.
    text = Trim(text);
    if (text.empty() || text.size() > 32)
        return std::nullopt;
    std::size_t digits = 0, points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    return FrequencyCodec::ReadNumber(text);
}

// "67.0" of "[001]  67.0".
std::string_view ToneText(int position) {
    // The text after ']', trimmed. A label without ']' gives npos, and npos + 1 wraps to 0, so the
    // whole label is used.
    const std::string_view label = ToneLabels[static_cast<std::size_t>(position)];
    return Trim(label.substr(label.find(']') + 1));
}

std::optional<int> TonePosition(std::string_view text) {
    const auto value = DecimalOf(text);
    if (!value)
        return std::nullopt;
    // The search starts at 1, so no text ever matches position 0, no tone. The 0.001 tolerance
    // lets "67", "67.00" and "67.0" all find the same tone.
    for (int t = 1; t < static_cast<int>(ToneLabels.size()); ++t)
        if (std::fabs(FrequencyCodec::ReadNumber(ToneText(t)) - *value) < 0.001)
            return t;
    return std::nullopt;
}

std::string SixDecimals(FrequencyWord word) {
    char buffer[32];
    // The word's value times the step in kHz, divided by 1000, gives MHz: a word worth 27125 kHz
    // prints as "27.125000".
    const double mhz = word.value * FrequencyCodec::kStepKHz / 1000.0;
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, mhz, std::chars_format::fixed, 6);
    return std::string(buffer, end.ptr);
}

// A quoted field holding line breaks makes one record span several lines; line is the first of
// them.
struct Record {
    int line = 0; // where it starts in the file, from 1
    std::vector<std::string> fields;
    bool unclosedQuote = false;

    // A blank line gives one empty field and ",,," gives four, so both count as empty and the
    // reader skips them.
    bool Empty() const {
        return std::all_of(fields.begin(), fields.end(),
                           [](const std::string& f) { return Trim(f).empty(); });
    }
};

// The records of the text: fields split at commas, a quoted field may hold commas, line breaks
// and doubled quotes; a line ends at LF, CR LF or a lone CR.
std::vector<Record> SplitRecords(std::string_view text) {
    // Each pass of the outer loop builds one record. quoted is true inside quotes; wasQuoted marks
    // a field that began with a quote, which is kept untrimmed. Text after its closing quote is
    // appended as it is, so "ab"c reads as abc. Text that ends in a line break gives no extra
    // empty record, since the loop ends with the text.
    std::vector<Record> records;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record;
        record.line = line;
        std::string field;
        bool quoted = false; // inside quotes
        bool wasQuoted = false;
        for (;;) {
            // The end of the text inside quotes flags the record, which still keeps the fields
            // read so far.
            if (i == text.size()) {
                record.unclosedQuote = quoted;
                break;
            }
            const char c = text[i++];
            if (quoted) {
                if (c == '"') {
                    // A doubled quote inside quotes stands for one quote character.
                    if (i < text.size() && text[i] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    // Line breaks inside quotes are counted so that later records give their real
                    // line numbers; CR LF counts once, on its LF.
                    if (c == '\n' || (c == '\r' && (i == text.size() || text[i] != '\n')))
                        ++line;
                    field += c;
                }
                continue;
            }
            // A quote opens a field only when nothing but blanks came before it, and those blanks
            // are dropped; a quote later in an unquoted field is plain text.
            if (c == '"' && Trim(field).empty() && !wasQuoted) {
                field.clear();
                quoted = wasQuoted = true;
                continue;
            }
            if (c == ',') {
                record.fields.push_back(wasQuoted ? field : std::string(Trim(field)));
                field.clear();
                wasQuoted = false;
                continue;
            }
            // CR LF is consumed as one line break.
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i < text.size() && text[i] == '\n')
                    ++i;
                ++line;
                break;
            }
            field += c;
        }
        // The last field is always added, even empty, so "a,b," has three fields.
        record.fields.push_back(wasQuoted ? field : std::string(Trim(field)));
        records.push_back(std::move(record));
    }
    return records;
}

struct Tones {
    int decode = 0;
    int encode = 0;
};

// Reads one record's fields through the header's column map. Each failing check appends "line N:
// ..." to the shared problem list and returns nothing or false, so one row may add several
// problems.
class CRowReader {
public:
    CRowReader(const Record& record, const std::array<int, kColumnsRead>& columns,
               std::vector<std::string>& problems)
        : m_record(record), m_columns(columns), m_problems(problems) {}

    // A column the header lacks, or a row shorter than the header, reads as empty text, so an
    // absent optional column counts as blank.
    std::string_view Field(Column c) const {
        const int at = m_columns[static_cast<std::size_t>(c)];
        if (at < 0 || static_cast<std::size_t>(at) >= m_record.fields.size())
            return {};
        return m_record.fields[static_cast<std::size_t>(at)];
    }
    bool Has(Column c) const { return m_columns[static_cast<std::size_t>(c)] >= 0; }

    void Problem(const std::string& why) {
        m_problems.push_back("line " + std::to_string(m_record.line) + ": " + why);
    }

    // At most three digits, so from_chars cannot overflow an int; when the text is not digits,
    // value stays -1 and is refused. "10" parses but is kChannelCount or more, so it is refused
    // too.
    std::optional<int> Location() {
        const std::string_view text = Trim(Field(kLocation));
        int value = -1;
        const bool digits =
            !text.empty() && text.size() <= 3 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits)
            std::from_chars(text.data(), text.data() + text.size(), value);
        if (value < 0 || value >= kChannelCount) {
            Problem("Location " + Quoted(Field(kLocation)) + " is not 0 to 9");
            return std::nullopt;
        }
        return value;
    }

    // Checked in order: a plain number, in the band, on the raster. Only the first failure is
    // named.
    std::optional<FrequencyWord> Frequency() {
        const std::string_view text = Field(kFrequency);
        const auto mhz = DecimalOf(text);
        if (!mhz) {
            Problem("Frequency " + Quoted(text) + " is not a frequency in MHz");
            return std::nullopt;
        }
        if (!FrequencyCodec::IsInBand(*mhz)) {
            Problem("Frequency " + Quoted(text) + " is outside the band, 26.3 to 30.0 MHz");
            return std::nullopt;
        }
        // The MHz value times 1000, divided by the step in kHz, is the frequency in steps; the
        // raster check is made on that count.
        if (!FrequencyCodec::IsOnRaster(*mhz * 1000.0 / FrequencyCodec::kStepKHz)) {
            Problem("Frequency " + Quoted(text) + " is not on the 5 kHz raster");
            return std::nullopt;
        }
        return FrequencyCodec::WordOfText(Trim(text));
    }

    // Empty Tone means no tones. "Tone" gives an encode tone from rToneFreq and no decode tone.
    // "TSQL" takes cToneFreq for both. "Cross" takes the decode tone from cToneFreq and the encode
    // tone from rToneFreq, as CrossMode selects. Mode texts compare with case, unlike header
    // names.
    std::optional<Tones> ToneColumns() {
        const std::string_view mode = Trim(Field(kTone));
        const auto tone = [&](Column c) -> std::optional<int> {
            const auto position = TonePosition(Field(c));
            if (!position)
                Problem(std::string(kColumnNames[static_cast<std::size_t>(c)]) + " " +
                        Quoted(Field(c)) + " is not one of the radio's 38 tones");
            return position;
        };
        // Nothing when either side failed; a literal 0 passed in means no tone on that side.
        const auto both = [](std::optional<int> d, std::optional<int> e) -> std::optional<Tones> {
            if (!d || !e)
                return std::nullopt;
            return Tones{*d, *e};
        };
        if (mode.empty())
            return Tones{};
        if (mode == "Tone")
            return both(0, tone(kRToneFreq));
        if (mode == "TSQL") {
            const auto t = tone(kCToneFreq);
            return both(t, t);
        }
        if (mode == "Cross") {
            // A list without a CrossMode column is read as Tone->Tone.
            const std::string_view cross = Has(kCrossMode) ? Trim(Field(kCrossMode)) : "Tone->Tone";
            if (cross == "Tone->Tone") {
                // The encode tone is looked up first, so an rToneFreq problem is listed before a
                // cToneFreq one rather than in the unspecified order of function arguments.
                const auto e = tone(kRToneFreq);
                return both(tone(kCToneFreq), e);
            }
            if (cross == "->Tone")
                return both(tone(kCToneFreq), 0);
            if (cross == "Tone->")
                return both(0, tone(kRToneFreq));
            if (cross.find("DTCS") != std::string_view::npos)
                Problem("CrossMode " + Quoted(cross) + ": the radio has no DTCS");
            else
                Problem("CrossMode " + Quoted(cross) + " is no cross mode");
            return std::nullopt;
        }
        if (mode.starts_with("DTCS"))
            Problem("Tone " + Quoted(mode) + ": the radio has no DTCS");
        else
            Problem("Tone " + Quoted(mode) + " is no tone mode");
        return std::nullopt;
    }

    // Only empty or "S" is allowed; any other text is a problem and also reads as not scanned.
    bool Scanned() {
        const std::string_view skip = Trim(Field(kSkip));
        if (!skip.empty() && skip != "S")
            Problem("Skip " + Quoted(skip) + " is neither empty nor S");
        return skip.empty();
    }

    bool DuplexEmpty() {
        const std::string_view duplex = Trim(Field(kDuplex));
        if (duplex.empty())
            return true;
        Problem("Duplex " + Quoted(duplex) + ": the radio sends on the frequency it receives");
        return false;
    }

private:
    const Record& m_record;
    const std::array<int, kColumnsRead>& m_columns;
    std::vector<std::string>& m_problems;
};

} // namespace

// Removes a UTF-8 byte order mark, then takes the first non-empty record as the header and maps
// its columns without case. Every row is checked even after a problem, up to kMaxProblems, so all
// problems can be listed; any problem at all empties every channel.
CsvRead ReadCsvPlan(std::string_view text) {
    CsvRead result;
    auto& problems = result.problems;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::vector<Record> records = SplitRecords(text);

    auto record =
        std::find_if(records.begin(), records.end(), [](const Record& r) { return !r.Empty(); });
    if (record == records.end()) {
        problems.emplace_back("no header line: the file holds no list");
        return result;
    }
    const std::string where = "line " + std::to_string(record->line) + ": ";
    if (record->unclosedQuote) {
        problems.push_back(where + "a quoted field is not closed");
        return result;
    }
    // -1 marks a column the header lacks; only Location and Frequency must be present.
    std::array<int, kColumnsRead> columns;
    columns.fill(-1);
    for (std::size_t i = 0; i < record->fields.size(); ++i) {
        for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
            if (!SameName(Trim(record->fields[i]), kColumnNames[c]))
                continue;
            // A name found twice is reported and its last column is kept; the reported problem
            // refuses the list anyway.
            if (columns[c] >= 0)
                problems.push_back(where + "the header names " + std::string(kColumnNames[c]) +
                                   " twice");
            columns[c] = static_cast<int>(i);
        }
    }
    for (Column c : {kLocation, kFrequency})
        if (columns[c] < 0)
            problems.push_back(where + "the header has no " + std::string(kColumnNames[c]) +
                               " column");
    if (!problems.empty())
        return result;

    // The line each location was first read from; 0 means not yet read, since lines count from 1.
    std::array<int, kChannelCount> lineOf{};
    // The limit is checked only between rows, and one row may add several problems, so the list
    // can pass kMaxProblems by a few.
    for (++record; record != records.end() && problems.size() < kMaxProblems; ++record) {
        if (record->Empty())
            continue;
        CRowReader row(*record, columns, problems);
        if (record->unclosedQuote) {
            row.Problem("a quoted field is not closed");
            continue;
        }
        const auto location = row.Location();
        const auto word = row.Frequency();
        const auto tones = row.ToneColumns();
        const bool scanned = row.Scanned();
        const bool simplex = row.DuplexEmpty();
        // All of the row's checks have run first, so its other problems are listed even without a
        // location.
        if (!location)
            continue;
        auto& line = lineOf[static_cast<std::size_t>(*location)];
        if (line != 0) {
            row.Problem("Location " + std::to_string(*location) + " is also on line " +
                        std::to_string(line));
            continue;
        }
        line = record->line;
        // A row is stored only when every part of it is valid.
        if (word && tones && simplex)
            result.channels[static_cast<std::size_t>(*location)] =
                CsvChannel{*location, *word, tones->decode, tones->encode, scanned};
    }
    // When the loop stopped early, record points at the first unread record; any non-empty record
    // from there on went unchecked.
    if (std::any_of(record, records.end(), [](const Record& r) { return !r.Empty(); }))
        problems.emplace_back("(more problems not listed)");
    if (!problems.empty())
        result.channels = {};
    return result;
}

// Each present channel gives one CRLF-ended row; absent channels give none. The tone mapping is
// the reverse of ToneColumns, so a written list reads back to the same channels.
std::string WriteCsvPlan(const CsvChannels& channels) {
    std::string out(kCsvHeader);
    out += "\r\n";
    for (const auto& channel : channels) {
        if (!channel)
            continue;
        const CsvChannel& c = *channel;
        std::string tone, rTone(kUnusedTone), cTone(kUnusedTone), cross = "Tone->Tone";
        // Encode only is Tone; equal non-zero tones are TSQL; two different tones are Cross
        // Tone->Tone; decode only is Cross ->Tone. With neither tone, Tone stays empty and both
        // tone columns hold kUnusedTone.
        if (c.decode == 0 && c.encode != 0) {
            tone = "Tone";
            rTone = ToneText(c.encode);
        } else if (c.decode != 0 && c.decode == c.encode) {
            tone = "TSQL";
            cTone = ToneText(c.decode);
        } else if (c.decode != 0 && c.encode != 0) {
            tone = "Cross";
            rTone = ToneText(c.encode);
            cTone = ToneText(c.decode);
        } else if (c.decode != 0) {
            tone = "Cross";
            cross = "->Tone";
            cTone = ToneText(c.decode);
        }
        // Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode,
        // DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, and six empty columns.
        const std::string location = std::to_string(c.location);
        out += location + ",P" + location + "," + SixDecimals(c.word) + ",,0.000000," + tone + "," +
               rTone + "," + cTone + ",023,NN,023," + cross + ",FM,5.00," + (c.scanned ? "" : "S") +
               ",,,,,,\r\n";
    }
    return out;
}

// Checks the table as ReadCsvPlan checks a list, with problems named by channel and column; any
// problem empties every channel.
CsvRead ChannelsOfTable(const IChannelTable& table) {
    CsvRead result;
    for (int row = kFirstChannelRow; row <= kChannelCount; ++row) {
        const std::string name = ChannelName(row);
        const std::string text = table.CellText(row, kColumnFrequency);
        const double mhz = FrequencyCodec::ReadNumber(text);
        // A row whose text reads as zero MHz has no channel and is not checked.
        if (mhz == 0.0)
            continue;
        const auto problem = [&](std::string_view column, const std::string& why) {
            result.problems.push_back(name + " " + std::string(column) + " " + why);
        };
        const auto word = FrequencyCodec::WordOfText(text);
        if (!FrequencyCodec::IsInBand(mhz))
            problem("FREQUENCY", Quoted(text) + " is outside the band, 26.3 to 30.0 MHz");
        else if (!word)
            problem("FREQUENCY", Quoted(text) + " is not on the 5 kHz raster");
        const auto tone = [&](int column, std::string_view columnName) {
            const std::string label = table.CellText(row, column);
            const auto position = PositionOf(ToneLabels, label);
            if (!position)
                problem(columnName, Quoted(label) + " is not one of the radio's 38 tones");
            return position;
        };
        const auto decode = tone(kColumnDecode, "DECODE");
        const auto encode = tone(kColumnEncode, "ENCODE");
        // No problem so far means this row's frequency was in the band and on the raster and both
        // tones were found, so all three values are present. One bad row keeps every later row
        // from being stored, while the checks still run.
        if (result.problems.empty())
            result.channels[static_cast<std::size_t>(row - 1)] =
                CsvChannel{row - 1, *word, *decode, *encode,
                           table.CellText(row, kColumnScan) == ScanLabels[0]};
    }
    if (!result.problems.empty())
        result.channels = {};
    return result;
}

CsvRead ChannelsOfPlan(const CPlanDocument& doc) {
    return ChannelsOfTable(CDocumentTable(doc));
}

// All ten channels are set; a channel the list lacks becomes an empty word with no tones, scanned.
// The document is told of the change once, after all rows.
void ImportChannels(const CsvChannels& channels, CPlanDocument& doc) {
    for (int k = 0; k < kChannelCount; ++k) {
        const auto& channel = channels[static_cast<std::size_t>(k)];
        // The default keeps k as its location, so each slot's place stays fixed.
        const CsvChannel c = channel.value_or(CsvChannel{k, FrequencyWord{}, 0, 0, true});
        doc.SetRow(k, ChannelRow{c.word, static_cast<std::uint8_t>(c.decode),
                                 static_cast<std::uint8_t>(c.encode), c.scanned});
    }
    doc.AnnounceWhole();
}

// At most kCsvMaxSize bytes are read; when the file is longer, tooLarge is set and the text is
// left empty.
CsvFile ReadCsvFile(const std::string& path) {
    CsvFile file;
    const FileStart start = ReadFileStart(path, kCsvMaxSize);
    if (start.error) {
        file.result = {DataFileStatus::CantRead, start.error};
        return file;
    }
    // A read error leaves tooLarge false and the text empty, with the error in result.
    file.tooLarge = !start.whole;
    if (!file.tooLarge)
        file.text.assign(start.bytes.begin(), start.bytes.end());
    return file;
}

DataFileResult WriteCsvFile(const std::string& path, std::string_view text) {
    // One patch at offset 0 holding the whole text.
    const FilePatch whole[] = {
        {0, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())}};
    return ResultOfWrite(WriteFileReplacing(path, whole, false));
}

// The heading, then each problem on a line of its own.
std::string CsvRefusal(std::string_view heading, std::span<const std::string> problems) {
    std::string text(heading);
    for (const auto& p : problems)
        text += "\n" + p;
    return text;
}

} // namespace merlin
