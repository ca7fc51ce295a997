#include "support/fixed_point.h"

namespace {

using fixed_point::FixedPoint;

TEST_F(FixedPoint, EverySaveOfAnUneditedChineseFileGivesItBack)
{
    start("[Setup]\nModel=PX-2000\nCompanyIndex=2\n");
    {
        QFile f(QStringLiteral(TEST_BIN_DIR "/Default.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        checkSavesGiveBack(f.readAll(), "Default.dat");
    }
    for (unsigned seed = 1; seed <= 24; ++seed)
        checkSavesGiveBack(generated::generatedFile(seed), QString::number(seed).toLatin1().constData());
}

} // namespace
