// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes Save writes after every way the window's plan can change: New, Open of odd files,
// a read from a radio that sends odd bytes, edits of each column and of the P Key List, a
// channel list imported, and the backup of a read. Each expectation is the written file as the
// runs of bytes where it differs from what was there before (zeros for a new file).

#include "AppFixture.h"

#include "app/Commands.h"
#include "plan/CsvPlan.h"

#include <QClipboard>
#include <QGuiApplication>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

using namespace merlin;
using merlin::test::AppFixture;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pins down the exact bytes Save writes, by driving the fixture's main window and reading back
// each file it saves. ReadAll and WriteAll move whole files in and out as byte vectors. Changes
// reduces a saved file to its size and the runs that differ from a base, so each expectation lists
// only what Save touched. OddFile builds a seeded random file with fixed header and record bytes.
// The SavedBytes fixture gives the simulated radio out-of-range values before each test, and its
// helpers queue dialog and prompt answers before issuing the command that consumes them.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const Bytes& bytes) {
    // The stream truncates, so the file ends up exactly as long as the vector, whatever size it
    // had before.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// "size N" and then one line "offset: bytes" for each run of bytes that differ from base.
std::string Changes(const Bytes& base, const Bytes& file) {
    // The size comes first because a file that keeps its old length shows this only here; runs
    // stop at the file's end, so base bytes past it never show.
    std::string out = "size " + std::to_string(file.size()) + "\n";
    char hex[8];
    for (std::size_t i = 0; i < file.size();) {
        // Positions past the end of base count as zero, so against kNothing every nonzero byte
        // shows. For example, the new file's bytes 29 to 31 are zero, so its first run stops at 28
        // and the next starts at 32.
        const auto at = [&](std::size_t k) { return k < base.size() ? base[k] : std::uint8_t{0}; };
        if (file[i] == at(i)) {
            ++i;
            continue;
        }
        // A run goes on while bytes keep differing, and one matching byte ends it. That is why
        // "146: ... 52" ends at 162 and the next run starts at 164.
        out += std::to_string(i) + ":";
        for (; i < file.size() && file[i] != at(i); ++i) {
            // Each byte takes four characters, " %02x", plus the terminator, which fits in the
            // eight-byte buffer.
            std::snprintf(hex, sizeof hex, " %02x", file[i]);
            out += hex;
        }
        out += "\n";
    }
    return out;
}

// A data file that Open accepts and that holds, in every field, what no Save of this program
// would write: noise outside the layout and beyond 2048 bytes, option positions the lists do not
// have, an adjust value above its range, flag bits 6 and 7, records with wrong numbers, odd flag
// bytes, tone indexes without a label and carried bytes, a zero frequency word, and tone
// frequencies that are no numbers.
Bytes OddFile(std::size_t size = 3000) {
    // The default of 3000 bytes leaves noise past the 2048 bytes a new plan's Save writes, so
    // tests can see whether Save keeps it.
    Bytes b(size);
    // A fixed seed makes std::mt19937 give the same sequence on every run, which the hard-coded
    // expectations depend on.
    std::mt19937 rng(17);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(rng());
    // These are the same sixteen bytes every expectation shows at offset 128.
    const std::uint8_t id[] = {0x75, 0x2C, 0x8A, 0x3A, 0x11, 0xB6, 0x1D, 0x41,
                               0x8A, 0xF9, 0x27, 0x59, 0x34, 0x1C, 0xDF, 0x8E};
    std::copy(std::begin(id), std::end(id), b.begin() + 128);
    b[144] = 4;
    b[145] = 0;
    // Option bytes at offsets 146 to 161. When this file is saved, the positions at 149, 151, 153
    // and 159 come out as ff and the others keep what the file held.
    const std::uint8_t options[16] = {0, 3, 0xFF, 7, 2, 200, 1, 0, 18, 2, 0xFF, 4, 5, 19, 1, 0};
    std::copy(std::begin(options), std::end(options), b.begin() + 146);
    b[162] = 255;
    b[163] = 17;
    b[164] = 199;
    b[165] = 3;
    // After a save this byte comes back as 0x25, that is 0xE5 with bits 6 and 7 cleared.
    b[166] = 0xE5;
    b[167] = 1; // a model whose tones load
    // Records are 11 bytes each from offset 256, so record 9 spans 355 to 365. Byte 0 of each is
    // rewritten on Save as k + 1 (01 to 0a), whatever the file held.
    auto record = [&](int k) { return b.begin() + 256 + 11 * k; };
    record(0)[1] = 0x00; // word 0: "0.0000", stored as an empty channel
    record(0)[2] = 0x00;
    record(1)[5] = 12;
    record(1)[6] = 38;
    record(2)[5] = 38;
    record(2)[6] = 0;
    // Record 3 gets the word bytes 15 3d, the same bytes Save writes for a typed 27.185.
    record(3)[1] = 0x15;
    record(3)[2] = 0x3D;
    record(3)[6] = 39;
    // Records 4 to 9 get indexes 40 to 49 in byte 6, for example 44 for record 4.
    for (int k = 4; k < 10; ++k) {
        record(k)[5] = static_cast<std::uint8_t>(3 * k);
        record(k)[6] = static_cast<std::uint8_t>(40 + k);
    }
    for (int i = 1815; i < 1831; ++i)
        b[static_cast<std::size_t>(i)] = 0xFF; // NaNs
    return b;
}

// The window on the simulator's radio, which sends what no radio of the list would: a model the
// list does not name, a P-key function and tone indexes beyond the lists, and bytes 8 and 9.
struct SavedBytes : AppFixture {
    // Each value the radio will send is set before it is switched on and the window activated.
    SavedBytes() : AppFixture(Simulated{}) {
        auto& r = radio.radio;
        r.model = 3;
        r.pkey = 23;
        r.channels[0].decode = 45;
        r.channels[0].encode = 50;
        // Byte 8 and 9 of record 1 come back at file offsets 275 and 276 ("5a a5") after a read.
        // Record 9's pair lands at 363 and 364.
        r.channels[1].unused = {0x5A, 0xA5};
        r.channels[2].word = 0;
        r.channels[3].word = 0xFFFF;
        r.channels[4].decode = 39;
        r.channels[9].unused = {0xFF, 0x01};
        // The simulated radio is switched on before the window is activated.
        radio.SwitchOn();
        Activate();
    }

    // The path is queued as the save dialog's answer before Save runs. The caller reads back from
    // the path that is returned.
    std::string SaveTo(const std::string& name) {
        const std::string path = Path(name.c_str());
        dialogs.QueueAnswer(path);
        frame->OnCommand(ID_FILE_SAVE);
        return path;
    }
    void Open(const std::string& path) {
        // Discard answers the unsaved-changes prompt, so Open goes ahead after any earlier edit or
        // read.
        dialogs.QueueAnswer(path);
        prompt.QueueAnswer(PromptAnswer::Discard);
        frame->OnCommand(ID_FILE_OPEN);
    }
    std::string WriteOdd(const char* name, const Bytes& bytes) {
        const std::string path = Path(name);
        WriteAll(path, bytes);
        return path;
    }
    void Read() {
        prompt.QueueAnswer(PromptAnswer::Discard);
        // Ctrl+R starts the read. The fatal assertion, if it fails, only leaves this helper, as
        // gtest does for subroutines.
        QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(RunLinkUntilMessage("UPLOAD COMPLETE"));
    }
    void Choose(int row, int column, int entry) {
        // The same cell is clicked twice, and only then is a list editor expected. Its popup is
        // hidden so that setCurrentIndex and Return commit the entry without the popup in the way.
        Click(row, column);
        Click(row, column);
        ASSERT_NE(ListEditor(), nullptr) << row << "," << column;
        ListEditor()->hidePopup();
        ListEditor()->setCurrentIndex(entry);
        QTest::keyClick(ListEditor(), Qt::Key_Return);
    }
    // Every way the user changes the plan: a typed frequency, a choice in each list column, a
    // pasted row, a cut frequency, and the P Key List.
    void EditEveryColumn() {
        // Table rows are one above the channel number: row 2 is P1, the record at 267. There
        // 27.185 is saved as "15 3d" at 268.
        Click(2, kColumnFrequency);
        Type(QStringLiteral("27.185"));
        QTest::keyClick(Editor(), Qt::Key_Return);
        Choose(3, kColumnDecode, 5);
        Choose(4, kColumnEncode, 38);
        Choose(5, kColumnScan, 1);
        Choose(6, kColumnScan, 0);
        // A tab-separated row pasted at row 7 (P6) puts 29.995 in record 6, saved as "17 6f" at
        // 323.
        QGuiApplication::clipboard()->setText(QStringLiteral("29.995\t203.5\tNone\tN"));
        Click(7, kColumnFrequency);
        frame->OnCommand(ID_EDIT_PASTE);
        Click(8, kColumnFrequency);
        // Cutting row 8's frequency leaves record 7 with ff ff, as an empty channel of a new plan
        // has.
        frame->OnCommand(ID_EDIT_CUT);
        view->PKeyList().setCurrentIndex(9);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand. The
        // choice lands at offset 154, the ninth option byte.
        emit view->PKeyList().activated(9);
    }
    std::string Backup() {
        // Read leaves its backup in this folder under the fixture's path.
        const std::string folder = Path("data") + "/merlin/backups";
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            files.push_back(e.path().string());
        EXPECT_EQ(files.size(), 1u);
        // With no file, an empty path reads as no bytes, so the comparison fails with a readable
        // difference instead of the test stopping.
        return files.empty() ? std::string() : files.front();
    }
};

// An empty base, so Changes lists every nonzero byte of a file.
const Bytes kNothing;

} // namespace

TEST_F(SavedBytes, NewPlanToANewFileAndOverALongerOne) {
    EXPECT_EQ(Changes(kNothing, ReadAll(SaveTo("new.mrl"))),
              "size 2048\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e\n"
              "32: 30 31 2e 30 30 2e 30 31 2e 30 32\n"
              "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04\n"
              "146: 01 ff ff ff ff ff ff ff 04 ff ff ff ff ff 02 05 52\n"
              "164: 8c 48 06\n"
              "256: 01 ff ff\n"
              "260: 01\n"
              "267: 02 ff ff\n"
              "271: 01\n"
              "278: 03 ff ff\n"
              "282: 01\n"
              "289: 04 ff ff\n"
              "293: 01\n"
              "300: 05 ff ff\n"
              "304: 01\n"
              "311: 06 ff ff\n"
              "315: 01\n"
              "322: 07 ff ff\n"
              "326: 01\n"
              "333: 08 ff ff\n"
              "337: 01\n"
              "344: 09 ff ff\n"
              "348: 01\n"
              "355: 0a ff ff\n"
              "359: 01\n"
              "1794: 01\n"
              "1813: 1e\n"
              "1815: cd cc cc cc cc c8 81 40 33 33 33 33 33 1b 74 40\n"
              "2047: ff\n");
    // Over a longer file of 5c bytes, Save keeps the size at 4096. It writes only offsets 0 to 47,
    // 128 to 167, 256 to 365, 1792 to 1830 and 2047; everything else stays 5c.
    WriteOdd("longer.mrl", Bytes(4096, 0x5C));
    EXPECT_EQ(
        Changes(Bytes(4096, 0x5C), ReadAll(SaveTo("longer.mrl"))),
        "size 4096\n"
        "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c 65 2e "
        "00 00 00 30 31 2e 30 30 2e 30 31 2e 30 32 00 00 00 00 00\n"
        "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04 00 01 ff ff ff ff ff ff ff 04 ff "
        "ff ff ff ff 02 05 52 00 8c 48 06 00\n"
        "256: 01 ff ff 00 01 00 00 00 00 00 00 02 ff ff 00 01 00 00 00 00 00 00 03 ff ff 00 01 00 "
        "00 00 00 00 00 04 ff ff 00 01 00 00 00 00 00 00 05 ff ff 00 01 00 00 00 00 00 00 06 ff ff "
        "00 01 00 00 00 00 00 00 07 ff ff 00 01 00 00 00 00 00 00 08 ff ff 00 01 00 00 00 00 00 00 "
        "09 ff ff 00 01 00 00 00 00 00 00 0a ff ff 00 01 00 00 00 00 00 00\n"
        "1792: 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 1e 00 cd cc cc cc cc "
        "c8 81 40 33 33 33 33 33 1b 74 40\n"
        "2047: ff\n");
}

TEST_F(SavedBytes, OddFileOpenedThenSavedAnewAndOverItself) {
    // The odd file is saved twice: once to a new path, giving 2048 bytes, and once over itself,
    // keeping 3000 bytes and all the noise past 2047. Against the odd bytes, only the header,
    // bytes 149, 151, 153, 159 and 166, the record numbers and some record bytes change.
    const Bytes odd = OddFile();
    const std::string path = WriteOdd("odd.mrl", odd);
    Open(path);
    EXPECT_EQ(Changes(kNothing, ReadAll(SaveTo("anew.mrl"))),
              "size 2048\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e\n"
              "32: 30 31 2e 30 30 2e 30 31 2e 30 32\n"
              "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04\n"
              "147: 03 ff ff 02 ff 01 ff 12 02 ff 04 05 ff 01\n"
              "162: ff 11 c7 03 25 01\n"
              "256: 01 ff ff 10 b4\n"
              "262: 27 04 af 22 f9 02 b8 18 10 f5 0c 26 1f 1a 62 b2 03 f5 61\n"
              "282: 3f 26\n"
              "285: 44 5d e0 ae 04 15 3d\n"
              "293: 09\n"
              "295: 27 0f a3 a2 fc 05 77 8c 10 4d 0c 27 95 9f 08 2b 06 94 0a 10 a6 0f 27 51 80\n"
              "321: 9d 07 c4 e6\n"
              "326: d0 12 27 31 30 2d 2f 08 17 01 10 2f 15 27 2e 89 4a 9e 09 4e 74\n"
              "348: 54 18 27 a5 78 c7 26 0a c5 9b 10 48 1b 27 64 78 99 76\n"
              "1792: 0e f9 14 d2 7b 69 ea ed 48 2d 30 e7 01 6f fa dd 57 17 93 38 10 fa b5 ff ff ff "
              "ff ff ff ff ff ff ff ff ff ff ff ff ff\n"
              "2047: ff\n");
    EXPECT_EQ(Changes(odd, ReadAll(SaveTo("odd.mrl"))),
              "size 3000\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e 00 00 00 30 31 2e 30 30 2e 30 31 2e 30 32 00 00 00 00 00\n"
              "149: ff\n"
              "151: ff\n"
              "153: ff\n"
              "159: ff\n"
              "166: 25\n"
              "256: 01 ff ff 10\n"
              "261: 00 27\n"
              "267: 02\n"
              "270: 10\n"
              "278: 03\n"
              "281: 00\n"
              "289: 04\n"
              "292: 00\n"
              "294: 00\n"
              "300: 05\n"
              "303: 10\n"
              "306: 27\n"
              "311: 06\n"
              "314: 10\n"
              "317: 27\n"
              "322: 07\n"
              "325: 00\n"
              "328: 27\n"
              "333: 08\n"
              "336: 10\n"
              "339: 27\n"
              "344: 09\n"
              "347: 00\n"
              "350: 27\n"
              "355: 0a\n"
              "358: 10\n"
              "361: 27\n"
              "2047: ff\n");
}

TEST_F(SavedBytes, ShortFileKeepsWhatItDoesNotHold) {
    // The first file opened holds the bytes that the 1000-byte file cannot reach. Its data from
    // 1792 on reappears in the save, while the records come from the reversed short file.
    Open(WriteOdd("first.mrl", OddFile()));
    Bytes other = OddFile();
    std::reverse(other.begin() + 256, other.begin() + 366);
    // A zero model byte: the save leaves 167 at zero, where files opened with model 1 write 01.
    other[167] = 0;
    other.resize(1000);
    Open(WriteOdd("short.mrl", other));
    EXPECT_EQ(Changes(kNothing, ReadAll(SaveTo("saved.mrl"))),
              "size 2048\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e\n"
              "32: 30 31 2e 30 30 2e 30 31 2e 30 32\n"
              "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04\n"
              "147: 03 ff ff 02 ff 01 ff 12 02 ff 04 05 ff 01\n"
              "162: ff 11 c7 03 25\n"
              "256: 01 99 78\n"
              "260: 31 1b 27 f6 9b c5 5d 02 c7 78\n"
              "271: 30 18 27 27 74 4e 9b 03 4a 89\n"
              "282: 2f 15 27 b6 01 17 c6 04 2d 30 10 2e 12 27 80 e6 c4 93 05\n"
              "302: 80 10 2d 0f 27 1a 0a 94 7c 06 08 9f 10 2c 0c 27 f3 8c 77 a8 07 a2 a3\n"
              "326: 27\n"
              "328: 09 c6 3d 15 a8 08 e0 5d\n"
              "338: 26 27 69 61 f5 13 09 62 1a 10 26 0c 27 33 18 b8 57 0a 22 af\n"
              "359: d9\n"
              "361: 27 75\n"
              "365: af\n"
              "1792: 0e f9 14 d2 7b 69 ea ed 48 2d 30 e7 01 6f fa dd 57 17 93 38 10 fa b5 ff ff ff "
              "ff ff ff ff ff ff ff ff ff ff ff ff ff\n"
              "2047: ff\n");
}

TEST_F(SavedBytes, NewAfterAnOddFile) {
    Open(WriteOdd("odd.mrl", OddFile()));
    // After New, the records and offsets 154, 162 and 164 to 166 come out as in a fresh plan. The
    // other option bytes and the model byte 167 still hold the odd file's values.
    prompt.QueueAnswer(PromptAnswer::Discard);
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(Changes(kNothing, ReadAll(SaveTo("new.mrl"))),
              "size 2048\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e\n"
              "32: 30 31 2e 30 30 2e 30 31 2e 30 32\n"
              "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04\n"
              "147: 03 ff ff 02 ff 01 ff 04 02 ff 04 05 ff 01\n"
              "162: 52\n"
              "164: 8c 48 06 01\n"
              "256: 01 ff ff\n"
              "260: 01\n"
              "267: 02 ff ff\n"
              "271: 01\n"
              "278: 03 ff ff\n"
              "282: 01\n"
              "289: 04 ff ff\n"
              "293: 01\n"
              "300: 05 ff ff\n"
              "304: 01\n"
              "311: 06 ff ff\n"
              "315: 01\n"
              "322: 07 ff ff\n"
              "326: 01\n"
              "333: 08 ff ff\n"
              "337: 01\n"
              "344: 09 ff ff\n"
              "348: 01\n"
              "355: 0a ff ff\n"
              "359: 01\n"
              "1794: 01\n"
              "1813: 1e\n"
              "1815: cd cc cc cc cc c8 81 40 33 33 33 33 33 1b 74 40\n"
              "2047: ff\n");
}

TEST_F(SavedBytes, ReadThenSavedAndItsBackup) {
    // The same expectation is checked against both files, so the backup and a Save right after the
    // read must match byte for byte. The P key 23 comes out as ff at 154, and the model 3 as 03 at
    // 167.
    Read();
    // The backup is the plan read as Save saves it.
    const std::string expected =
        "size 2048\n"
        "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
        "65 2e\n"
        "32: 30 31 2e 30 30 2e 30 31 2e 30 32\n"
        "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04\n"
        "146: 01 ff ff ff ff ff ff ff ff ff ff ff ff ff 02 05 52\n"
        "164: 8c 48 06 03\n"
        "256: 01 15 11\n"
        "260: 17 27 27 32\n"
        "266: 4f 02 15 13\n"
        "271: 17 04 23 23 5a a5 85 03 ff ff 10 17 08 20 20\n"
        "288: ba 04 ff ff\n"
        "293: 17 0c 1d 1d\n"
        "299: aa 05 15 19\n"
        "304: 17 27 1a 1a\n"
        "310: 61 06 15 1b 10 17 14 17 17\n"
        "321: 84 07 15 1d\n"
        "326: 17 18 14 14\n"
        "332: 70 08 15 1f\n"
        "337: 17 1c 11 11\n"
        "343: 6c 09 15 21 10 17 20 0e 0e\n"
        "354: 78 0a 15 23\n"
        "359: 17 24 0b 0b ff 01 64\n"
        "1794: 01\n"
        "1813: 1e\n"
        "1815: cd cc cc cc cc c8 81 40 33 33 33 33 33 1b 74 40\n"
        "2047: ff\n";
    EXPECT_EQ(Changes(kNothing, ReadAll(Backup())), expected);
    EXPECT_EQ(Changes(kNothing, ReadAll(SaveTo("read.mrl"))), expected);
}

TEST_F(SavedBytes, ReadOverAnOddFileThenSavedOverIt) {
    const Bytes odd = OddFile();
    const std::string path = WriteOdd("odd.mrl", odd);
    // The read replaces the records, the P key byte at 154 and the model at 167. The other option
    // bytes keep the odd file's values, and the bytes past 2047 stay as they were.
    Open(path);
    Read();
    EXPECT_EQ(Changes(odd, ReadAll(SaveTo("odd.mrl"))),
              "size 3000\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e 00 00 00 30 31 2e 30 30 2e 30 31 2e 30 32 00 00 00 00 00\n"
              "149: ff\n"
              "151: ff\n"
              "153: ff ff\n"
              "159: ff\n"
              "166: 25 03\n"
              "256: 01 15 11 00 17 27 27 32 00 00 4f 02 15 13 00 17 04 23 23 5a a5 85 03 ff ff 10 "
              "17 08 20 20 00 00 ba 04 ff ff 00 17 0c 1d 1d 00 00 aa 05 15 19 00 17 27 1a 1a 00 00 "
              "61 06 15 1b 10 17 14 17 17 00\n"
              "321: 84 07 15 1d 00 17 18 14 14 00 00 70 08 15 1f 00 17 1c 11 11 00 00 6c 09 15 21 "
              "10 17 20 0e 0e 00 00 78 0a 15 23 00 17 24 0b 0b ff 01 64\n"
              "2047: ff\n");
}

TEST_F(SavedBytes, EditsOfEveryColumnAfterAnOddFileAndAfterARead) {
    Open(WriteOdd("odd.mrl", OddFile()));
    // The same edits are applied over two different plans, one from a file and one from a read.
    // Each expectation differs from its unedited save only at offset 154 and in the records for P1
    // to P7.
    EditEveryColumn();
    EXPECT_EQ(Changes(kNothing, ReadAll(SaveTo("edited-file.mrl"))),
              "size 2048\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e\n"
              "32: 30 31 2e 30 30 2e 30 31 2e 30 32\n"
              "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04\n"
              "147: 03 ff ff 02 ff 01 ff 09 02 ff 04 05 ff 01\n"
              "162: ff 11 c7 03 25 01\n"
              "256: 01 ff ff 10 b4\n"
              "262: 27 04 af 22 f9 02 15 3d 10 f5 0c 26 1f 1a 62 b2 03 f5 61\n"
              "282: 3f 05\n"
              "285: 44 5d e0 ae 04 15 3d\n"
              "293: 09\n"
              "295: 26 0f a3 a2 fc 05 77 8c 10 4d 0c 27 95 9f 08 2b 06 94 0a\n"
              "315: a6 0f 27 51 80\n"
              "321: 9d 07 17 6f 10 d0 20\n"
              "329: 31 30 2d 2f 08 ff ff 10 2f 15 27 2e 89 4a 9e 09 4e 74\n"
              "348: 54 18 27 a5 78 c7 26 0a c5 9b 10 48 1b 27 64 78 99 76\n"
              "1792: 0e f9 14 d2 7b 69 ea ed 48 2d 30 e7 01 6f fa dd 57 17 93 38 10 fa b5 ff ff ff "
              "ff ff ff ff ff ff ff ff ff ff ff ff ff\n"
              "2047: ff\n");

    Read();
    EditEveryColumn();
    EXPECT_EQ(Changes(kNothing, ReadAll(SaveTo("edited-read.mrl"))),
              "size 2048\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e\n"
              "32: 30 31 2e 30 30 2e 30 31 2e 30 32\n"
              "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04\n"
              "147: 03 ff ff 02 ff 01 ff 09 02 ff 04 05 ff 01\n"
              "162: ff 11 c7 03 25 03\n"
              "256: 01 15 11\n"
              "260: 17 27 27 32\n"
              "266: 4f 02 15 3d\n"
              "271: 17 04 23 23 5a a5 85 03 ff ff 10 17 05 20 20\n"
              "288: ba 04 ff ff\n"
              "293: 17 0c 26 1d\n"
              "299: aa 05 15 19 10 17 27 1a 1a\n"
              "310: 61 06 15 1b\n"
              "315: 17 14 17 17\n"
              "321: 84 07 17 6f 10 17 20\n"
              "329: 14\n"
              "332: 70 08 ff ff\n"
              "337: 17 1c 11 11\n"
              "343: 6c 09 15 21 10 17 20 0e 0e\n"
              "354: 78 0a 15 23\n"
              "359: 17 24 0b 0b ff 01 64\n"
              "1792: 0e f9 14 d2 7b 69 ea ed 48 2d 30 e7 01 6f fa dd 57 17 93 38 10 fa b5 ff ff ff "
              "ff ff ff ff ff ff ff ff ff ff ff ff ff\n"
              "2047: ff\n");
}

TEST_F(SavedBytes, ChannelListImportedAfterAnOddFile) {
    Open(WriteOdd("odd.mrl", OddFile()));
    const std::string list = Path("list.csv");
    // kCsvHeader heads the CSV, and the two rows fill P2 and P9 while leaving the other channels
    // out.
    std::ofstream(list) << kCsvHeader << "\r\n"
                        << "2,P2,27.185000,,0.000000,Cross,88.5,100.0,023,NN,023,Tone->Tone,FM,"
                           "5.00,S,,,,,,\r\n"
                        << "9,P9,29.995000,,0.000000,TSQL,88.5,250.3,023,NN,023,Tone->Tone,FM,"
                           "5.00,,,,,,,\r\n";
    dialogs.QueueAnswer(list);
    prompt.QueueAnswer(PromptAnswer::Discard);
    frame->OnCommand(ID_FILE_IMPORT_CSV);
    // Apart from records 2 and 9, the import saves the same bytes as New after an odd file. Record
    // 2 gets "15 3d" for 27.185, and record 9 gets "17 6f" for 29.995.
    EXPECT_EQ(Changes(kNothing, ReadAll(SaveTo("imported.mrl"))),
              "size 2048\n"
              "0: 54 68 69 73 20 69 73 20 64 69 2d 31 35 30 2c 34 35 30 20 64 61 74 61 20 66 69 6c "
              "65 2e\n"
              "32: 30 31 2e 30 30 2e 30 31 2e 30 32\n"
              "128: 75 2c 8a 3a 11 b6 1d 41 8a f9 27 59 34 1c df 8e 04\n"
              "147: 03 ff ff 02 ff 01 ff 04 02 ff 04 05 ff 01\n"
              "162: 52\n"
              "164: 8c 48 06 01\n"
              "256: 01 ff ff\n"
              "260: 01\n"
              "267: 02 ff ff\n"
              "271: 01\n"
              "278: 03 15 3d 10 01 0c 08\n"
              "289: 04 ff ff\n"
              "293: 01\n"
              "300: 05 ff ff\n"
              "304: 01\n"
              "311: 06 ff ff\n"
              "315: 01\n"
              "322: 07 ff ff\n"
              "326: 01\n"
              "333: 08 ff ff\n"
              "337: 01\n"
              "344: 09 ff ff\n"
              "348: 01\n"
              "355: 0a 17 6f\n"
              "359: 01 26 26\n"
              "1794: 01\n"
              "1813: 1e\n"
              "1815: cd cc cc cc cc c8 81 40 33 33 33 33 33 1b 74 40\n"
              "2047: ff\n");
}
