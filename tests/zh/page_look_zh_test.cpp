/*
 * Runs the shared page-look check against a Chinese setup with company index 2.
 */
#include "support/page_look.h"

namespace {

using page_look::PageLook;

TEST_F(PageLook, TheChinesePageInFrontKeepsItsTabCurrentCellSelectionAndScrollingThroughWhatChangesTheImage)
{
    checkThePageInFrontKeepsItsLook(*this, "[Setup]\nModel=PX-2000\nCompanyIndex=2\n");
}

} // namespace
