/*
 * Applies the shared fixed-point checks to one setup text: unedited saves give the file back, and
 * second saves change nothing.
 */
#include "support/fixed_point.h"

namespace {

using fixed_point::FixedPoint;

TEST_F(FixedPoint, EverySaveOfAnUneditedFileGivesItBack)
{
    checkDefaultAndGeneratedFiles("[Setup]\nModel=PX-2000\nCompanyIndex=7\n");
}

TEST_F(FixedPoint, AFileTheValidationAcceptsSettlesAtItsFirstSave)
{
    checkSecondSavesChangeNothing("[Setup]\nModel=PX-2000\nCompanyIndex=7\n");
}

} // namespace
