// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/FrequencyCodec.h"
#include "plan/PlanPorts.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace merlin;
using namespace merlin::FrequencyCodec;

namespace merlin {
// Lets gtest print a FrequencyWord as its raw value in failure messages rather than as bytes.
void PrintTo(FrequencyWord w, std::ostream* os) {
    *os << "word " << w.value;
}
} // namespace merlin

TEST(FrequencyCodec, ValidateFrequencyText) {
    struct Case {
        const char* in;
        bool ok;
        const char* out;
    };
    const Case cases[] = {
        {"26.3", true, "26.3000"},
        {"30", true, "30.0000"},
        {"30.005", false, ""},
        {"26.295", false, ""},
        {"27.1875", false, ""},
        {"27.18", true, "27.1800"},
        {"", true, ""},
        {"0", true, ""},
        {"-1", false, ""},
        {"26.2999999999", true, "26.3000"},
        {"27.185abc", true, "27.1850"},
        {"  27.185", true, "27.1850"},
        {"abc", true, ""},
        {"30.0001", false, ""},
        {"0.000001", true, ""},
        // Only the plain decimal form is a number: what follows it is not read.
        {"0x1B", true, ""},
        {"0x1b", true, ""},
        {"2.7185e1", false, ""},
        {"1e1", false, ""},
        {"27.185e0", true, "27.1850"},
        {"nan", true, ""},
        {"inf", true, ""},
        {"infinity", true, ""},
        {"-27.185", false, ""},
        {"+27.185", true, "27.1850"},
        {"-0", true, ""},
        {"\t27.185", true, "27.1850"},
        {"27.18.5", true, "27.1800"},
        {".5", false, ""},
        {"- 27.185", true, ""},
    };
    // Each case checks both the verdict and the text rewritten in place; every rejected case
    // expects the text to come back empty.
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(ValidateFrequencyText(kColumnFrequency, 1, text), c.ok) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
    // Any column other than the frequency one is accepted and left exactly as typed.
    std::string other = "whatever";
    EXPECT_TRUE(ValidateFrequencyText(3, 1, other));
    EXPECT_EQ(other, "whatever");
}

// Stricter than the edit check: the whole text, apart from surrounding blanks and a plus sign,
// must be the number, so zero, hex, exponents, commas, units and infinity are refused while blank
// text passes.
TEST(FrequencyCodec, SendableTextsAreEmptyOrAWholeNumberInTheBandOnTheRaster) {
    struct Case {
        const char* text;
        bool sendable;
    };
    const Case cases[] = {
        {"", true},        {" \t", true},       {"27.185", true},   {" +27.1850\t", true},
        {"26.3", true},    {"30", true},        {"30.0001", false}, {"26.2950", false},
        {"27.187", false}, {"27.185.0", false}, {"27,185", false},  {"27.185 MHz", false},
        {"0", false},      {"0x1B", false},     {"2.7e1", false},   {"inf", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSendable(c.text), c.sendable) << '"' << c.text << '"';
}

// A word counts 0.005 MHz steps: 27.1850 × 200 = 5437 = 0x153D, so High is 0x15 and Low is 0x3D;
// empty, zero and non-numeric texts give 0xFFFF, and an off-raster text gives no word.
TEST(FrequencyCodec, WordsOfTexts) {
    EXPECT_EQ(WordOfText("27.1850"), FrequencyWord{5437});
    EXPECT_EQ(WordOfText("27.1850")->High(), 0x15);
    EXPECT_EQ(WordOfText("27.1850")->Low(), 0x3D);
    EXPECT_EQ(WordOfText(""), FrequencyWord{0xFFFF});
    EXPECT_EQ(WordOfText("0.0000"), FrequencyWord{0xFFFF});
    EXPECT_FALSE(WordOfText("27.1873"));
    EXPECT_EQ(WordOfText("nan"), FrequencyWord{0xFFFF});
    EXPECT_EQ(WordOfText("inf"), FrequencyWord{0xFFFF});
    EXPECT_EQ(WordOfText("0x1B"), FrequencyWord{0xFFFF});
    EXPECT_EQ(WordOfText("2.7e1"), FrequencyWord{540}); // 2.7 MHz: the exponent is not read

    EXPECT_EQ(TextOfWord(FrequencyWord{0xFFFF}), "");
    EXPECT_EQ(TextOfWord(FrequencyWord{0}), "0.0000");
    EXPECT_EQ(TextOfWord(FrequencyWord{5437}), "27.1850");
    // The bytes 0x15, 0x18 rebuild 0x1518 = 5400 steps, which is 27.0000 MHz.
    EXPECT_EQ(TextOfWord(FrequencyWord::FromBytes(0x15, 0x18)), "27.0000");
}

// In each pair the receive word is 2139 below the transmit word: 5437 − 3298, 5262 − 3123 and 5400
// − 3261.
TEST(FrequencyCodec, RadioWords) {
    EXPECT_EQ(ReceiveWord("27.185"), FrequencyWord{3298});
    EXPECT_EQ(TransmitWord("27.185"), FrequencyWord{5437});
    EXPECT_EQ(ReceiveWord("26.31"), FrequencyWord{3123});
    EXPECT_EQ(TransmitWord("26.31"), FrequencyWord{5262});
    EXPECT_EQ(ReceiveWord("27.0000"), FrequencyWord{3261});
    EXPECT_EQ(TransmitWord("27.0000"), FrequencyWord{5400});
    EXPECT_EQ(ReceiveWord(""), FrequencyWord{0xFFFF});
    EXPECT_EQ(TransmitWord("0"), FrequencyWord{0xFFFF});
    // Texts that the edit check never lets through must still give some word, never UB.
    EXPECT_EQ(TransmitWord("nan"), FrequencyWord{0xFFFF});
    // Only the leading 1 is read, so 1 × 200 = 200.
    EXPECT_EQ(TransmitWord("1e400"), FrequencyWord{200});                        // 1 MHz
    // A 401-digit number has no finite step count, so it takes the empty word; 10^300 × 200 is
    // finite and is cut to its low 16 bits.
    EXPECT_EQ(TransmitWord("1" + std::string(400, '0')), FrequencyWord{0xFFFF}); // no finite count
    EXPECT_EQ(TransmitWord("1" + std::string(300, '0')), FrequencyWord{0});      // low 16 bits
    // 400 MHz is 80000 steps, which wraps to 80000 − 65536 = 14464.
    EXPECT_EQ(TransmitWord("400"), FrequencyWord{80000 % 65536});
}

// The window runs under the user's locale (Qt sets it from the environment); a decimal comma
// there must not change how a frequency reads or prints.
TEST(FrequencyCodec, ReadsAndPrintsNumbersTheSameUnderADecimalComma) {
    // Puts the process locale back at scope end, so a skip or failure below leaves later tests
    // under the locale they began with.
    struct LocaleGuard {
        std::string saved = std::setlocale(LC_ALL, nullptr);
        ~LocaleGuard() { std::setlocale(LC_ALL, saved.c_str()); }
    } guard;
    bool comma = false;
    // Locale names are spelled differently between systems, so several are tried and the first
    // that sets and uses a comma as decimal point is kept.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") {
            comma = true;
            break;
        }
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma is installed (generate de_DE.UTF-8)";

    // Under the comma locale the dot still marks the decimals both when reading and when printing
    // four decimals.
    EXPECT_DOUBLE_EQ(ReadNumber("27.185"), 27.185);
    EXPECT_EQ(ReceiveWord("27.0000"), FrequencyWord{3261});
    std::string text = "27.185";
    EXPECT_TRUE(ValidateFrequencyText(kColumnFrequency, 1, text));
    EXPECT_EQ(text, "27.1850");
}
