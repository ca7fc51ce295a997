/*
 * Runs the shared check that the page in front keeps its look while changes reach the image.
 */
#include "support/page_look.h"

namespace {

using page_look::PageLook;

TEST_F(PageLook, ThePageInFrontKeepsItsTabCurrentCellSelectionAndScrollingThroughWhatChangesTheImage)
{
    checkThePageInFrontKeepsItsLook(*this, "[Setup]\nModel=PX-2000\nCompanyIndex=7\n");
}

} // namespace
