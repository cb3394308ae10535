#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"
#include "plan/KSDataMng.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace merlin;
namespace fs = std::filesystem;
namespace L = DataFileLayout;

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The form as it stands after start-up.
struct Form {
    CChannelPlan plan;
    CMemoryTable table;
    CPanelForm form;
    Form() {
        form.panel = COptionPanel::StartUp(plan);
        form.panel.Take(plan);
    }
    DataFileResult Save(const fs::path& p) {
        plan.StoreTable(table, form);
        return SavePlanFile(p, plan, form.panel);
    }
    DataFileResult Open(const fs::path& p) {
        return OpenPlanFile(p, plan, form.panel, table, form);
    }
};

struct DataFile : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("merlin-datafile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};
} // namespace

TEST_F(DataFile, NewPlanSavesByteExact) {
    Form f;
    ASSERT_TRUE(f.Save(dir / "new.mrl").Ok());
    const Bytes b = ReadAll(dir / "new.mrl");
    ASSERT_EQ(b.size(), 2048u);

    Bytes expected(2048, 0);
    const std::string banner = "This is di-150,450 data file.", version = "01.00.01.02";
    std::copy(banner.begin(), banner.end(), expected.begin());
    std::copy(version.begin(), version.end(), expected.begin() + 32);
    std::copy(L::kFormatIdBytes.begin(), L::kFormatIdBytes.end(), expected.begin() + 128);
    const Bytes options = {4,  0,                                        // format
                           1,  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // sel 0..7
                           4,  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2,    5,    // sel 8..15
                           82, 0,    140,  72,   0x06, 0};               // adjust..model
    std::copy(options.begin(), options.end(), expected.begin() + 144);
    for (int k = 0; k < 10; ++k) {
        const Bytes rec = {static_cast<std::uint8_t>(k + 1), 0xFF, 0xFF, 0, 1, 0, 0, 0, 0, 0, 0};
        std::copy(rec.begin(), rec.end(), expected.begin() + 256 + 11 * k);
    }
    expected[1792 + 2] = 1;
    expected[1792 + 21] = 30;
    const double a = 569.1, bb = 321.7;
    std::memcpy(expected.data() + 1815, &a, 8); // the test host is little-endian
    std::memcpy(expected.data() + 1823, &bb, 8);
    expected[2047] = 0xFF;
    EXPECT_EQ(b, expected);
}

TEST_F(DataFile, SaveThenOpenRestoresEverything) {
    Form a;
    a.table.SetCellText(3, kColumnFrequency, "29.9950");
    a.table.SetCellText(3, kColumnDecode, "[012] 100.0");
    a.table.SetCellText(3, kColumnScan, "N");
    a.form.panel.Select(5, 3); // control 1009
    a.form.panel.Select(kPKeyOption, 17);
    a.form.panel.adjust = {255, 7, 200, 0};
    a.form.panel.optionFlags = {true, false, true, false, true, true};
    a.plan.m_SystemBlock[7] = 0x42;
    a.plan.m_ToneFreqA = 123.25;
    ASSERT_TRUE(a.Save(dir / "plan.mrl").Ok());
    EXPECT_EQ(a.plan.m_OptionSel[5], 3);
    EXPECT_EQ(a.plan.m_FileName, "");

    Form b;
    ASSERT_TRUE(b.Open(dir / "plan.mrl").Ok());
    EXPECT_EQ(b.plan.m_FileName, "plan.mrl");
    EXPECT_EQ(b.form.panel.selection, a.form.panel.selection);
    EXPECT_EQ(b.form.panel.adjust, a.form.panel.adjust);
    EXPECT_EQ(b.form.panel.optionFlags, a.form.panel.optionFlags);
    EXPECT_EQ(b.plan.m_SystemBlock, a.plan.m_SystemBlock);
    EXPECT_EQ(b.plan.m_ToneFreqA, 123.25);
    EXPECT_EQ(b.plan.m_OptionSel, a.plan.m_OptionSel);
    for (int row = 1; row <= 10; ++row)
        for (int col = kColumnFrequency; col <= kColumnScan; ++col)
            EXPECT_EQ(b.table.CellText(row, col), a.table.CellText(row, col)) << row << col;
    EXPECT_EQ(b.table.CellText(3, kColumnFrequency), "29.9950");
    EXPECT_EQ(OpenedTitle(b.plan.m_FileName), "Merlin Zidivazeve Ver 1.0.1 - plan");
}

TEST_F(DataFile, SaveOverLargerFileKeepsWhatItDoesNotWrite) {
    Bytes old(4096);
    std::mt19937 rng(7);
    for (auto& x : old)
        x = static_cast<std::uint8_t>(rng());
    WriteAll(dir / "big.mrl", old);
    Form f;
    ASSERT_TRUE(f.Save(dir / "big.mrl").Ok());
    const Bytes b = ReadAll(dir / "big.mrl");
    ASSERT_EQ(b.size(), 4096u);
    EXPECT_TRUE(std::equal(b.begin() + 2048, b.end(), old.begin() + 2048));
    EXPECT_TRUE(std::equal(b.begin() + 48, b.begin() + 128, old.begin() + 48)); // gap kept
    EXPECT_TRUE(std::equal(b.begin() + 366, b.begin() + 1792, old.begin() + 366));
    EXPECT_EQ(b[144], 4);
    EXPECT_EQ(b[2047], 0xFF);
    Form g;
    EXPECT_TRUE(g.Open(dir / "big.mrl").Ok());
}

TEST_F(DataFile, ShortFileReadsAsFarAsItGoes) {
    Form a;
    a.table.SetCellText(1, kColumnFrequency, "27.0000");
    a.plan.m_ToneFreqB = 99.5;
    ASSERT_TRUE(a.Save(dir / "full.mrl").Ok());
    Bytes b = ReadAll(dir / "full.mrl");
    b.resize(256 + 11 + 5); // first record complete, second cut inside
    WriteAll(dir / "short.mrl", b);

    Form f;
    f.plan.Record(1)[ChannelRecord::kFreqHigh] = 0x15; // second record before the Open
    f.plan.Record(1)[ChannelRecord::kFreqLow] = 0x18;
    ASSERT_TRUE(f.Open(dir / "short.mrl").Ok());
    EXPECT_EQ(f.table.CellText(1, kColumnFrequency), "27.0000");
    EXPECT_EQ(f.plan.Record(1)[ChannelRecord::kFreqHigh], 0xFF); // bytes 1..4 were in the file
    EXPECT_EQ(f.plan.m_ToneFreqB, 321.7);                        // not in the file
}

TEST_F(DataFile, RejectsWhatIsNotADataFile) {
    Bytes good = [&] {
        Form a;
        EXPECT_TRUE(a.Save(dir / "good.mrl").Ok());
        return ReadAll(dir / "good.mrl");
    }();
    Bytes wrongMinor = good;
    wrongMinor[145] = 1;
    Bytes wrongId = good;
    wrongId[130] ^= 0xFF;
    Bytes noise(1 << 20);
    std::mt19937 rng(11);
    for (auto& x : noise)
        x = static_cast<std::uint8_t>(rng());
    Bytes otherBanner = good;
    otherBanner[0] = 'X';

    struct Case {
        const char* name;
        Bytes bytes;
        DataFileStatus status;
    };
    const Case cases[] = {
        {"plan.mrl", wrongMinor, DataFileStatus::BadFile},
        {"id.mrl", wrongId, DataFileStatus::BadFile},
        {"empty.mrl", {}, DataFileStatus::BadFile},
        {"one.mrl", {4}, DataFileStatus::BadFile},
        {"upto145.mrl", Bytes(good.begin(), good.begin() + 145), DataFileStatus::BadFile},
        {"noise.mrl", noise, DataFileStatus::BadFile},
        {"2047.mrl", Bytes(good.begin(), good.begin() + 2047), DataFileStatus::Ok},
        {"banner.mrl", otherBanner, DataFileStatus::Ok},
    };
    for (const auto& c : cases) {
        WriteAll(dir / c.name, c.bytes);
        Form f;
        f.table.SetCellText(1, kColumnFrequency, "28.0000");
        const DataFileResult r = f.Open(dir / c.name);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(f.plan.m_FileName, c.name);
        if (c.status == DataFileStatus::BadFile) {
            EXPECT_EQ(r.Message(f.plan.m_FileName), "\"" + std::string(c.name) + "\" bad file!.");
            EXPECT_EQ(f.table.CellText(1, kColumnFrequency), "28.0000") << c.name;
        }
    }
}

TEST_F(DataFile, SystemFailuresGiveTheirMessages) {
    Form f;
    EXPECT_EQ(f.Open(dir / "missing.mrl").Message("missing.mrl"), "Can't read file.");
    EXPECT_EQ(f.Open(dir).status, DataFileStatus::CantRead);
    EXPECT_EQ(f.Save(dir / "no" / "such" / "dir.mrl").Message(""), "Can't make file.");
    EXPECT_EQ(f.Save(dir).status, DataFileStatus::CantMake);
    ASSERT_EQ(::mkfifo((dir / "fifo.mrl").c_str(), 0600), 0);
    EXPECT_EQ(f.Open(dir / "fifo.mrl").status, DataFileStatus::CantRead); // must not hang
    if (::geteuid() != 0) {
        WriteAll(dir / "locked.mrl", Bytes(2048));
        fs::permissions(dir / "locked.mrl", fs::perms::none);
        EXPECT_EQ(f.Open(dir / "locked.mrl").status, DataFileStatus::CantRead);
        EXPECT_EQ(f.Save(dir / "locked.mrl").status, DataFileStatus::CantMake);
    }
}
