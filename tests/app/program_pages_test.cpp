#include "app/program_pages.h"
#include "channels/channel_list/channel_print_lines.h"
#include "shell/page_kinds.h"
#include "support/page_round_trip.h"

#include <gtest/gtest.h>

namespace {

// File > Print of the program prints the channel list: its page hands the lines to the shell.
TEST(ProgramPages, FilePrintPrintsTheChannelList)
{
    RegisterProgramPages();
    const ImageBytes image = page_round_trip::defaultDat();
    const QStringList lines = registeredPrintLines(image);
    ASSERT_FALSE(lines.isEmpty());   // Default.dat has channels
    EXPECT_EQ(lines, BuildPrintLines(image));
}

} // namespace
