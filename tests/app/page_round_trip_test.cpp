/*
 * Runs two shared round-trip checks: pages keep the bytes they do not own, and store Default.dat
 * unchanged.
 */
#include "support/page_round_trip.h"

namespace {

using page_round_trip::PageRoundTrip;

TEST_F(PageRoundTrip, EveryRegisteredPageKeepsWhatItDoesNotOwn) { checkEveryRegisteredPage(); }

TEST_F(PageRoundTrip, DefaultDatIsWhatEveryPageStores) { checkDefaultDatIsWhatEveryPageStores(); }

} // namespace
