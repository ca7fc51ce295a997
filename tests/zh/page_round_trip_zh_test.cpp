#include "support/page_round_trip.h"

#include "app/app_globals.h"

namespace {

using page_round_trip::PageRoundTrip;

// The Chinese pages over the same images, with the feature values that show every control they
// have: nothing validated the bytes first, so every list, table and rule meets them as they are.
TEST_F(PageRoundTrip, EveryChinesePageKeepsWhatItDoesNotOwn)
{
    const int company = g_nCompanyIndex;
    const unsigned char dual = g_bDualMode;
    for (int companyIndex : {2, 0}) {
        SCOPED_TRACE(companyIndex);
        g_nCompanyIndex = companyIndex;
        g_bDualMode = 1;
        checkEveryRegisteredPage();
    }
    g_nCompanyIndex = company;
    g_bDualMode = dual;
}

TEST_F(PageRoundTrip, ChinesePagesStoreDefaultDatAsItIs) { checkDefaultDatIsWhatEveryPageStores(); }

} // namespace
