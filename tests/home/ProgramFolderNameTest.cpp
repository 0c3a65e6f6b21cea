// The program kept in a folder whose name is not valid UTF-8 (a Latin-1
// name, as old archives and some network shares give) works there as in
// any other: its data file, its pictures and its workbooks are in that
// folder, and nothing is written anywhere else.
#include "core/ClientDataFileTestSupport.h"
#include "core/LogoFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/forms/Controls.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "reports/frame/WorkbookFrame.h"
#include "support/FolderNames.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <QBuffer>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace PV = PublicVariables;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A picture file written by bytes (the toolkit cannot name the folder).
void WritePicture(const std::string& path)
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    DataFileTestSupport::WriteBytes(path, bytes.toStdString());
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

std::size_t MediaIn(const std::string& workbook)
{
    Spreadsheet::ZipReader zip;
    std::string error;
    if (!zip.open(PackageTest::ReadBytes(workbook), error))
        return 0;
    std::size_t count = 0;
    for (const std::string& name : zip.names())
        count += name.rfind("xl/media/", 0) == 0;
    return count;
}

TEST(ProgramFolderName, DataFilePicturesAndWorkbooksStayInTheFolderWhateverItsName)
{
    const FolderNames::Name cases[] = {FolderNames::Latin1, FolderNames::Utf8};
    // What the program would have put at the root had it lost the folder.
    const std::vector<std::string> atRoot = {"/Korvexdata.txt", "/Frame_Test.xlsx", "/logo.bmp"};
    std::set<std::string> atRootBefore;
    for (const std::string& path : atRoot)
        if (fs::exists(path))
            atRootBefore.insert(path);

    for (const FolderNames::Name& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        TemporaryFolder scratch(fs::temp_directory_path().string() + "/program-folder-XXXXXX");
        ASSERT_TRUE(scratch.isValid());
        const std::string folder = scratch.path() + "/" + c.folder;
        const std::string temporary = folder + " temporary";  // shown-only workbooks go here
        fs::create_directory(folder);
        fs::create_directory(temporary);
        setenv("TMPDIR", temporary.c_str(), 1);
        SetProgramFolder(folder);

        // the data file, saved and read back
        DataFileTestSupport::PrepareCatalogue(EditionPreset::Korvex);
        EXPECT_EQ(PV::ProfileDataFile, folder + "/Korvexdata.txt");
        DataFileTestSupport::FillClientAnswers();
        std::string error;
        ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;
        EXPECT_TRUE(fs::is_regular_file(folder + "/Korvexdata.txt"));
        DataFileTestSupport::ForgetAnswers();
        bool cleanStart = true;
        ASSERT_TRUE(ClientDataFile::ReadProfile(cleanStart));
        EXPECT_FALSE(cleanStart);
        EXPECT_EQ(PV::Qendraarray(0, 6), Variant("Acme Widgets, Inc."));

        // the pictures, found and read
        WritePicture(folder + "/logo.bmp");
        WritePicture(folder + "/wtrmk.bmp");
        LogoFiles::FindLogoFile();
        LogoFiles::FindWatermarkFile();
        EXPECT_TRUE(PV::LogoFound);
        EXPECT_EQ(PV::LogoFile, folder + "/logo.bmp");
        EXPECT_TRUE(PV::WatermarkFound);
        EXPECT_EQ(PV::WatermarkFile, folder + "/wtrmk.bmp");
        FormImage logo;
        EXPECT_TRUE(logo.LoadPicture(PV::LogoFile));
        EXPECT_EQ(logo.Picture().size(), QSize(120, 40));

        // a workbook saved there with the floating logo, the watermark and a
        // chart sheet's header logo, and opened from there
        PV::AutoSaveExcelFiles = true;
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
        WorkbookFrame::GeneratorSettings settings;
        settings.fileName = "Frame_Test.xls";
        settings.logo = WorkbookFrame::Logo::RightHeader;
        settings.watermark = true;
        {
            WorkbookFrame::Run run(settings);
            ASSERT_TRUE(run.Start());
            run.PlaceLogo();
            run.PlaceWatermark(run.ReportSheet());
            run.ReportSheet().Range("A1").SetValue(3.0);
            Spreadsheet::ChartSheet& chart = run.Book().AddChart();
            chart.NewSeries().SetValues("=Sheet1!R1C1:R1C1");
            run.PlaceLogo(chart);
            run.Finish();
            EXPECT_TRUE(run.shown().atTarget);
            EXPECT_EQ(run.shown().path, folder + "/Frame_Test.xlsx");
        }
        EXPECT_EQ(MediaIn(folder + "/Frame_Test.xlsx"), 3u) << "the logo twice and the watermark";
        EXPECT_THAT(TestDoubles::shell().opened, ElementsAre(folder + "/Frame_Test.xlsx"));
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());

        // a workbook only shown: in a fresh folder of the temporary one
        PV::AutoSaveExcelFiles = false;
        {
            WorkbookFrame::Run run(settings);
            ASSERT_TRUE(run.Start());
            run.Finish();
            EXPECT_EQ(fs::path(run.shown().path).parent_path().parent_path().string(), temporary);
            EXPECT_EQ(TestDoubles::shell().opened.back(), run.shown().path);
        }
        EXPECT_EQ(NamesIn(temporary).size(), 1u) << "the shown copy's folder, and no work folder left";
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());

        // nothing beside the two folders
        EXPECT_THAT(NamesIn(scratch.path()), UnorderedElementsAre(c.folder, std::string(c.folder) + " temporary"));
        SetProgramFolder(TestDoubles::programFolder());
        unsetenv("TMPDIR");
    }
    for (const std::string& path : atRoot)
        EXPECT_EQ(fs::exists(path), atRootBefore.count(path) > 0) << path;
}

}  // namespace
