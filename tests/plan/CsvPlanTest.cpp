// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/CsvPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/ValueTables.h"
#include "tests/support/MemoryTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace merlin;
using merlin::test::CMemoryTable;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// An 18-column header with no CrossMode column; a Cross tone read under it must still give both
// tones.
constexpr std::string_view kOldHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,"
    "TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// Test inputs are known to parse, so the optional from WordOfText is dereferenced without a check.
FrequencyWord Word(std::string_view mhz) {
    return *FrequencyCodec::WordOfText(mhz);
}

// Builds a list holding only c, at the index of its location, which must lie from 0 to 9.
CsvChannels One(const CsvChannel& c) {
    CsvChannels channels;
    channels[static_cast<std::size_t>(c.location)] = c;
    return channels;
}

// The data lines of a list, without the header.
std::vector<std::string> Rows(const std::string& csv) {
    std::vector<std::string> rows;
    // The written list ends every line with CR LF, so the first find skips the header and each
    // later find lands on the end of a row.
    std::size_t at = csv.find("\r\n") + 2;
    while (at < csv.size()) {
        const auto end = csv.find("\r\n", at);
        rows.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    return rows;
}

} // namespace

TEST(CsvPlan, EveryToneRuleGoesOutAndComesBack) {
    struct Case {
        int decode, encode;
        const char* columns; // Tone,rToneFreq,cToneFreq as written
        const char* cross;
    };
    // Encode alone writes Tone with its tone in rToneFreq, and equal indexes write TSQL with the
    // tone in cToneFreq. Unequal ones write Cross with encode in rToneFreq and decode in
    // cToneFreq. A column with no tone of its own holds 88.5, and a decode with no encode writes
    // CrossMode ->Tone.
    const Case cases[] = {
        {0, 0, ",88.5,88.5", "Tone->Tone"},        {0, 1, "Tone,67.0,88.5", "Tone->Tone"},
        {12, 12, "TSQL,88.5,100.0", "Tone->Tone"}, {38, 38, "TSQL,88.5,250.3", "Tone->Tone"},
        {8, 9, "Cross,91.5,88.5", "Tone->Tone"},   {9, 8, "Cross,88.5,91.5", "Tone->Tone"},
        {4, 0, "Cross,88.5,77.0", "->Tone"},
    };
    for (const Case& c : cases) {
        // Even decodes are scanned and odd ones skipped, so both forms of Skip go out and come
        // back.
        const CsvChannel channel{3, Word("27.185"), c.decode, c.encode, c.decode % 2 == 0};
        const std::string csv = WriteCsvPlan(One(channel));
        EXPECT_THAT(Rows(csv), ElementsAre("3,P3,27.185000,,0.000000," + std::string(c.columns) +
                                           ",023,NN,023," + c.cross + ",FM,5.00," +
                                           (channel.scanned ? "" : "S") + ",,,,,,"))
            << "decode " << c.decode << " encode " << c.encode;
        // Reading the written text must give the same single channel and no problem.
        const CsvRead back = ReadCsvPlan(csv);
        EXPECT_THAT(back.problems, ElementsAre());
        EXPECT_EQ(back.channels, One(channel)) << "decode " << c.decode << " encode " << c.encode;
    }
}

TEST(CsvPlan, AWholeListIsTheHeaderAndOneLinePerChannelWithAFrequency) {
    CsvChannels channels;
    // Locations 1 to 8 hold default channels without a frequency, so they get no line. The last
    // row ends with CR LF too, and an empty map writes the header alone.
    channels[0] = CsvChannel{0, Word("26.3"), 0, 0, true};
    channels[9] = CsvChannel{9, Word("30.0"), 0, 0, false};
    EXPECT_EQ(WriteCsvPlan(channels),
              std::string(kCsvHeader) + "\r\n" +
                  "0,P0,26.300000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
                  "9,P9,30.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,\r\n");
    EXPECT_EQ(WriteCsvPlan({}), std::string(kCsvHeader) + "\r\n");
}

// What other programs and spreadsheets make of a list: every form reads as the same channels.
TEST(CsvPlan, HeaderVariantsReadAlike) {
    CsvChannels expected;
    expected[2] = CsvChannel{2, Word("27.185"), 12, 4, false};
    expected[5] = CsvChannel{5, Word("26.965"), 0, 38, true};
    const std::string header(kCsvHeader);
    const std::string rows =
        "2,P2,27.185000,,0.000000,Cross,77.0,100.0,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,\n"
        "5,P5,26.965000,,0.000000,Tone,250.3,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n";
    // The same text with each LF turned into CR LF.
    std::string crlf;
    for (char c : header + "\n" + rows)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Header names match whatever their case, order and surrounding spaces. A byte-order mark and
    // blank or all-empty lines are skipped, and unknown columns and those the radio has no use for
    // are ignored. Numbers may carry padding and trailing zeros. A quoted field may hold commas,
    // doubled quotes and a line break without starting a new row. Under the old header, Cross with
    // no CrossMode takes both tones.
    const struct {
        const char* name;
        std::string text;
    } variants[] = {
        {"21 columns", header + "\n" + rows},
        {"CR LF", crlf},
        {"byte-order mark", "\xEF\xBB\xBF" + header + "\n" + rows},
        {"18 columns, Cross without CrossMode",
         std::string(kOldHeader) + "\n" +
             "2,P2,27.185000,,0.000000,Cross,77.0,100.0,023,NN,FM,5.00,S,,,,,\n"
             "5,P5,26.965000,,0.000000,Tone,250.3,88.5,023,NN,FM,5.00,,,,,,\n"},
        {"quoted fields",
         header + "\n" +
             "\"2\",\"P2, the \"\"second\"\"\",\"27.185000\",\"\",\"0.000000\",\"Cross\",\"77.0\","
             "\"100.0\",\"023\",\"NN\",\"023\",\"Tone->Tone\",\"FM\",\"5.00\",\"S\",,\"a\nb\",,,,\n"
             "5,P5,26.965000,,0.000000,Tone,250.3,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"},
        {"any order, blank lines, padding and upper case",
         "\n skip , FREQUENCY,location,Tone,cToneFreq,rToneFreq,Extra\n"
         "S,27.185,2,Cross,100.0,77.0,x\n\n,,,,\n"
         ",26.96500 , 5 ,Tone,,250.30,\n"},
        {"ignored columns hold anything",
         header + "\n" +
             "2,long name,27.185000,,12.5,Cross,77.0,100.0,754,RR,000,Tone->Tone,AM,12.50,S,50W,"
             "note,CQCQCQ,,,7\n"
             "5,,26.965000,,,Tone,250.3,,,,,Tone->Tone,,,,,,,,,\n"},
    };
    for (const auto& v : variants) {
        const CsvRead read = ReadCsvPlan(v.text);
        EXPECT_THAT(read.problems, ElementsAre()) << v.name;
        EXPECT_EQ(read.channels, expected) << v.name;
    }
}

TEST(CsvPlan, CrossModesThatTheRadioCanHold) {
    const struct {
        const char* cross;
        int decode, encode;
    } cases[] = {{"Tone->Tone", 4, 8}, {"->Tone", 4, 0}, {"Tone->", 0, 8}};
    // The left side of CrossMode is the encode, read from rToneFreq (88.5 as index 8). The right
    // side is the decode, read from cToneFreq (77.0 as index 4). An empty side gives index 0.
    for (const auto& c : cases) {
        const CsvRead read =
            ReadCsvPlan("Location,Frequency,Tone,rToneFreq,cToneFreq,CrossMode\n0,27.0,Cross,"
                        "88.5,77.0," +
                        std::string(c.cross) + "\n");
        EXPECT_THAT(read.problems, ElementsAre()) << c.cross;
        EXPECT_EQ(read.channels, One({0, Word("27.0"), c.decode, c.encode, true})) << c.cross;
    }
}

// Nothing of a refused list is taken, and each bad line is named with its reason.
TEST(CsvPlan, RefusedListsNameEveryBadLine) {
    const std::string head = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,CrossMode,"
                             "Skip\n0,27.000000,,,,88.5,88.5,,\n";
    const struct {
        const char* row;
        const char* problem;
    } cases[] = {
        {"10,27.0,,,,,,,", "line 3: Location \"10\" is not 0 to 9"},
        {"-1,27.0,,,,,,,", "line 3: Location \"-1\" is not 0 to 9"},
        {",27.0,,,,,,,", "line 3: Location \"\" is not 0 to 9"},
        {"0,27.005,,,,,,,", "line 3: Location 0 is also on line 2"},
        {"1,,,,,,,,", "line 3: Frequency \"\" is not a frequency in MHz"},
        {"1,27.0 MHz,,,,,,,", "line 3: Frequency \"27.0 MHz\" is not a frequency in MHz"},
        {"1,2.7e1,,,,,,,", "line 3: Frequency \"2.7e1\" is not a frequency in MHz"},
        {"1,146.520000,,,,,,,", "line 3: Frequency \"146.520000\" is outside the band"},
        {"1,26.295,,,,,,,", "line 3: Frequency \"26.295\" is outside the band"},
        {"1,27.002500,,,,,,,", "line 3: Frequency \"27.002500\" is not on the 5 kHz raster"},
        {"1,27.0,,,Tone,88.6,88.5,,", "line 3: rToneFreq \"88.6\" is not one of the radio's 38"},
        {"1,27.0,,,TSQL,88.5,69.3,,", "line 3: cToneFreq \"69.3\" is not one of the radio's 38"},
        {"1,27.0,,,Tone,,88.5,,", "line 3: rToneFreq \"\" is not one of the radio's 38 tones"},
        {"1,27.0,,,DTCS,,,,", "line 3: Tone \"DTCS\": the radio has no DTCS"},
        {"1,27.0,,,DTCS-R,,,,", "line 3: Tone \"DTCS-R\": the radio has no DTCS"},
        {"1,27.0,,,TSQL-R,,,,", "line 3: Tone \"TSQL-R\" is no tone mode"},
        {"1,27.0,,,tone,,,,", "line 3: Tone \"tone\" is no tone mode"},
        {"1,27.0,,,Cross,88.5,88.5,DTCS->Tone,", "line 3: CrossMode \"DTCS->Tone\": the radio"},
        {"1,27.0,,,Cross,88.5,88.5,Tone->Tone->,", "line 3: CrossMode \"Tone->Tone->\" is no"},
        {"1,27.0,+,0.6,,,,,", "line 3: Duplex \"+\": the radio sends on the frequency it"},
        {"1,27.0,split,28.0,,,,,", "line 3: Duplex \"split\""},
        {"1,27.0,,,,,,,P", "line 3: Skip \"P\" is neither empty nor S"},
        {"1,27.0,,,,,,,s", "line 3: Skip \"s\" is neither empty nor S"},
        {"1,\"27.0,,,,,,,", "line 3: a quoted field is not closed"},
        {"1,27.0,,,,,,,\x01\xff", "line 3: Skip \"??\" is neither empty nor S"},
    };
    // Each bad row yields exactly one problem and no channel at all; HasSubstr lets a message go
    // on past the part checked. Only plain decimal MHz, within the band and on the 5 kHz raster,
    // is accepted. Tone and Skip values are matched with their case, unlike header names.
    // Unprintable bytes in a quoted value show as ?.
    for (const auto& c : cases) {
        const CsvRead read = ReadCsvPlan(head + c.row + "\n");
        EXPECT_THAT(read.problems, ElementsAre(HasSubstr(c.problem))) << c.row;
        EXPECT_EQ(read.channels, CsvChannels{}) << c.row;
    }

    // Every line is looked at, and a line with several faults names each.
    const CsvRead several =
        ReadCsvPlan(head + "1,31.0,,,,,,,\n2,27.0,,,,,,,\n12,27.0,-,,DTCS,,,,X\n2,26.5,,,,,,,\n");
    EXPECT_THAT(several.problems,
                ElementsAre("line 3: Frequency \"31.0\" is outside the band, 26.3 to 30.0 MHz",
                            "line 5: Location \"12\" is not 0 to 9",
                            "line 5: Tone \"DTCS\": the radio has no DTCS",
                            "line 5: Skip \"X\" is neither empty nor S",
                            "line 5: Duplex \"-\": the radio sends on the frequency it receives",
                            "line 6: Location 2 is also on line 4"));
}

// A field quoted in a message lost every byte outside ASCII: "T\xc3\xb6ne" read "T??ne".
TEST(CsvPlan, AQuotedFieldShowsItsTextAsWrittenAndOnlyThat) {
    const std::string head = "Location,Frequency,Skip\n";
    const struct {
        const char* skip;
        const char* shown;
    } cases[] = {
        {"\xc3\xb6", "\xc3\xb6"}, // o umlaut
        {"\xe2\x82\xac"
         "5",
         "\xe2\x82\xac"
         "5"},                                    // euro sign
        {"\xf0\x9f\x93\xbb", "\xf0\x9f\x93\xbb"}, // four bytes
        {"\xc3", "?"},                            // cut short
        {"\xc3x", "?x"},                          // not followed by a continuation byte
        {"\xc0\xaf", "??"},                       // overlong
        {"\xed\xa0\x80", "???"},                  // a surrogate
        {"\xf4\x90\x80\x80", "????"},             // beyond U+10FFFF
        {"a\x1b[2Jb", "a?[2Jb"},                  // a terminal control
        {"a\xc2\x9b"
         "2Jb",
         "a?2Jb"}, // its 8-bit form
        {"a\xe2\x80\xae"
         "b",
         "a?b"}, // text direction override
    };
    // Invalid UTF-8 shows one ? per byte, as the overlong and surrogate cases do. A well-formed
    // but unwanted character, such as an escape, its 8-bit form or a direction override, shows as
    // a single ? whatever its length, and the bytes after it stay.
    for (const auto& c : cases) {
        const CsvRead read = ReadCsvPlan(head + "0,27.0," + c.skip + "\n");
        EXPECT_THAT(read.problems, ElementsAre("line 2: Skip \"" + std::string(c.shown) +
                                               "\" is neither empty nor S"))
            << c.skip;
    }

    // Shortened by characters, never inside one.
    std::string longer, shown;
    // 25 two-byte characters make 50 bytes; the message keeps 48 of them, 24 whole characters, and
    // marks the cut with three dots.
    for (int i = 0; i < 25; ++i)
        longer += "\xc3\xb6";
    shown = longer.substr(0, 48) + "...";
    EXPECT_THAT(ReadCsvPlan(head + "0,27.0," + longer + "\n").problems,
                ElementsAre("line 2: Skip \"" + shown + "\" is neither empty nor S"));
}

TEST(CsvPlan, RefusedHeaders) {
    const struct {
        const char* text;
        std::vector<std::string> problems;
    } cases[] = {
        {"", {"no header line: the file holds no list"}},
        {"\xEF\xBB\xBF\r\n,,\r\n", {"no header line: the file holds no list"}},
        {"Name,Frequency\nP0,27.0\n", {"line 1: the header has no Location column"}},
        {"\n0,27.0\n",
         {"line 2: the header has no Location column",
          "line 2: the header has no Frequency column"}},
        {"Location,Frequency,location\n", {"line 1: the header names Location twice"}},
        {"Location,\"Frequency\n", {"line 1: a quoted field is not closed"}},
    };
    for (const auto& c : cases) {
        const CsvRead read = ReadCsvPlan(c.text);
        EXPECT_EQ(read.problems, c.problems) << c.text;
    }
}

TEST(CsvPlan, AFileOfGarbageNamesAHundredProblemsAndSaysThereAreMore) {
    std::string text = "Location,Frequency\n";
    for (int i = 0; i < 500; ++i)
        text += "x,y\n";
    const CsvRead read = ReadCsvPlan(text);
    // Every one of the 500 lines is bad, yet the list stops at about a hundred entries; the test
    // allows 100 to 102, the last being the marker.
    ASSERT_GE(read.problems.size(), 100u);
    EXPECT_LE(read.problems.size(), 102u);
    EXPECT_EQ(read.problems.back(), "(more problems not listed)");
}

TEST(CsvPlan, TheTableGoesOutAsItWouldBeWritten) {
    CMemoryTable table;
    table.SetCellText(1, kColumnFrequency, "27.1850");
    table.SetCellText(1, kColumnDecode, "[012] 100.0");
    table.SetCellText(1, kColumnScan, "N");
    table.SetCellText(3, kColumnFrequency, "26.3000");
    table.SetCellText(3, kColumnEncode, "[001]  67.0");
    table.SetCellText(4, kColumnDecode, "[002]  71.9"); // no frequency: left out
    // ChannelsOfTable reads each row with the same checks as a CSV list. Row n gives location n-1,
    // and a row without a frequency is left out whatever its tones. [012] 100.0 gives decode 12,
    // and N clears scanned.
    const CsvRead read = ChannelsOfTable(table);
    EXPECT_THAT(read.problems, ElementsAre());
    CsvChannels expected;
    expected[0] = CsvChannel{0, Word("27.185"), 12, 0, false};
    expected[2] = CsvChannel{2, Word("26.3"), 0, 1, true};
    EXPECT_EQ(read.channels, expected);

    table.SetCellText(2, kColumnFrequency, "31.0000");
    table.SetCellText(5, kColumnFrequency, "27.0023");
    table.SetCellText(6, kColumnFrequency, "27.0000");
    table.SetCellText(6, kColumnEncode, "");
    table.SetCellText(7, kColumnFrequency, "27.0000");
    table.SetCellText(7, kColumnDecode, "88.5");
    // Problems name the channel as P with its location and the column's heading instead of a line.
    // An empty tone cell is refused, unlike None, and a tone without its bracketed index is not
    // one of the 38. One bad row keeps every channel out.
    const CsvRead refused = ChannelsOfTable(table);
    EXPECT_THAT(refused.problems,
                ElementsAre("P1 FREQUENCY \"31.0000\" is outside the band, 26.3 to 30.0 MHz",
                            "P4 FREQUENCY \"27.0023\" is not on the 5 kHz raster",
                            "P5 ENCODE \"\" is not one of the radio's 38 tones",
                            "P6 DECODE \"88.5\" is not one of the radio's 38 tones"));
    EXPECT_EQ(refused.channels, CsvChannels{});
}

TEST(CsvPlan, ImportReplacesEveryChannelAndKeepsTheRestOfThePlan) {
    CPlanDocument plan;
    CDocumentTable table(plan);
    // Every record starts with carried bytes set, so the test can see that an import keeps them.
    for (int k = 0; k < kChannelCount; ++k) // a base plan's records
        plan.SetCarried(k, CarriedBytes{0x5A, {0x5A, 0x5A, 0x5A, 0x5A}});
    plan.SetAdjust(kAdjustFrequency, 99);
    plan.m_SystemBlock[3] = 7;

    CsvChannels channels;
    channels[1] = CsvChannel{1, Word("27.185"), 8, 9, false};
    ImportChannels(channels, plan);

    // The table built on the document shows the imported channel with no further call.
    EXPECT_EQ(table.CellText(2, kColumnFrequency), "27.1850");
    EXPECT_EQ(table.CellText(2, kColumnDecode), "[008]  88.5");
    EXPECT_EQ(table.CellText(2, kColumnEncode), "[009]  91.5");
    EXPECT_EQ(table.CellText(2, kColumnScan), "N");
    // Channels absent from the list become empty: no frequency, tones None, scan Y.
    for (int row : {1, 3, 10}) {
        EXPECT_EQ(table.CellText(row, kColumnFrequency), "") << row;
        EXPECT_EQ(table.CellText(row, kColumnDecode), "None") << row;
        EXPECT_EQ(table.CellText(row, kColumnEncode), "None") << row;
        EXPECT_EQ(table.CellText(row, kColumnScan), "Y") << row;
    }
    const ChannelBlock block = EncodeChannelBlock(plan);
    // Bytes 11 to 21 are the second record. They hold its number 2, then 27.185 MHz as 0x153D,
    // then 0x10 for not scanned, then decode 8 and encode 9. The carried 0x5A bytes stay at places
    // 4 and 7 to 10.
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 11, block.begin() + 22),
              (std::vector<std::uint8_t>{2, 0x15, 0x3D, 0x10, 0x5A, 8, 9, 0x5A, 0x5A, 0x5A, 0x5A}));
    // Options and the system block outside the channels are kept.
    EXPECT_EQ(plan.Options().adjust[kAdjustFrequency], 99u);
    EXPECT_EQ(plan.m_SystemBlock[3], 7);
}
