/*
 * Checks TextWriter by reading the files back byte for byte. Text given as UTF-8 is written as
 * GBK, each printLine ends with CRLF, Output truncates the file and Append adds at its end.
 * Opening fails where no file can be made. Once a write fails, the writer stays failed and close
 * reports the file as incomplete. TextReader reads a written file back to the original UTF-8
 * lines.
 */
#include "platform/system/text_reader.h"
#include "platform/system/text_writer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace plat::sys;

TEST(TextWriter, ChineseLinesRoundTripAsGbkWithCrLf)
{
    TempFolder folder;
    auto path = folder / "config.db";
    {
        // The writer is closed within this block, before the file is read back.
        auto writer = TextWriter::open(path, TextWriter::Mode::Output);
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->printLine("ballname1=篮球社团A队"));
        EXPECT_TRUE(writer->printLine("delalltime=720"));
        EXPECT_TRUE(writer->close());
    }
    // The expected bytes are GBK with CRLF line ends; the ASCII parts pass through unchanged.
    EXPECT_EQ(readBytes(path), "ballname1=\xC0\xBA\xC7\xF2\xC9\xE7\xCD\xC5\x41\xB6\xD3\r\n"
                               "delalltime=720\r\n");
    auto reader = TextReader::open(path);
    ASSERT_TRUE(reader);
    // readAllLines drops the CRLF and decodes each line back to UTF-8.
    EXPECT_EQ(reader->readAllLines(), (std::vector<std::string> { "ballname1=篮球社团A队", "delalltime=720" }));
}

TEST(TextWriter, OutputEmptiesAnExistingFile)
{
    TempFolder folder;
    auto path = folder / "system.db";
    writeBytes(path, "old content that is longer\r\n");
    auto writer = TextWriter::open(path, TextWriter::Mode::Output);
    ASSERT_TRUE(writer);
    // The new content is shorter than the old, so a file holding only it shows the file was
    // emptied, not overwritten in place.
    writer->printLine("new");
    EXPECT_TRUE(writer->close());
    EXPECT_EQ(readBytes(path), "new\r\n");
}

TEST(TextWriter, AppendCreatesThenAddsAtTheEnd)
{
    TempFolder folder;
    auto path = folder / "balldate.db";
    // Each line uses a fresh writer: the first open creates the file, and the second adds after
    // the first line.
    for (const char* line : { "first", "second" }) {
        auto writer = TextWriter::open(path, TextWriter::Mode::Append);
        ASSERT_TRUE(writer);
        writer->printLine(line);
        EXPECT_TRUE(writer->close());
    }
    EXPECT_EQ(readBytes(path), "first\r\nsecond\r\n");
}

TEST(TextWriter, PrintWithoutLineEnd)
{
    TempFolder folder;
    auto path = folder / "a.txt";
    auto writer = TextWriter::open(path, TextWriter::Mode::Output);
    ASSERT_TRUE(writer);
    writer->print("球");
    writer->print("1");
    EXPECT_TRUE(writer->close());
    // print adds no CRLF, so the two calls run together.
    EXPECT_EQ(readBytes(path), "\xC7\xF2" "1");
}

TEST(TextWriter, OpenFailsWhereNoFileCanBe)
{
    TempFolder folder;
    EXPECT_FALSE(TextWriter::open(folder / "missing" / "x.db", TextWriter::Mode::Output));
    // A folder cannot be opened as a file either.
    EXPECT_FALSE(TextWriter::open(folder.path(), TextWriter::Mode::Append));
}

// A write the disk refuses (here a file-size limit, as on a full disk) fails the writer for good:
// a later write that would fit is refused too, and the close tells the file is not whole.
TEST(TextWriter, FailedWriteIsReportedAndSticks)
{
    TempFolder folder;
    auto writer = TextWriter::open(folder / "balldate.db", TextWriter::Mode::Output);
    ASSERT_TRUE(writer);
    {
        // The four-byte limit holds only within this block, so the later one-byte write would fit
        // and is refused only because the writer stays failed.
        test_support::FileSizeLimit full(4);
        ASSERT_TRUE(full.set());
        EXPECT_FALSE(writer->printLine("0123456789"));
    }
    EXPECT_TRUE(writer->failed());
    EXPECT_FALSE(writer->printLine("x"));
    EXPECT_FALSE(writer->close());
}
