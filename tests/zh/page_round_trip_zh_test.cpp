// Every registered page of the Chinese build over Default.dat and random images: the same checks as
// the English build's (a load and a store change nothing outside the page's regions, a second load
// and store change nothing). This build validates nothing, so every byte a page looks up arrives
// as it was read; the sanitizer build runs this too.
#include "app/page_round_trip_test.cpp"
