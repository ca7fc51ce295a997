#include "support/fixed_point.h"

namespace {

using fixed_point::FixedPoint;

// CompanyIndex is a whole number in this build: 2 offers the GPS page.
TEST_F(FixedPoint, EverySaveOfAnUneditedChineseFileGivesItBack)
{
    checkDefaultAndGeneratedFiles("[Setup]\nModel=PX-2000\nCompanyIndex=2\n");
}

TEST_F(FixedPoint, AChineseFileTheValidationAcceptsSettlesAtItsFirstSave)
{
    checkSecondSavesChangeNothing("[Setup]\nModel=PX-2000\nCompanyIndex=2\n");
}

} // namespace
