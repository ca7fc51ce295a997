// Writes Default.dat (a parameter file) and Factory.dat (a bare radio image) from the factory
// values kept beside each region.
#include "app/factory_values.h"
#include "app/program_regions.h"
#include "image/param_file.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-default-dat Default.dat Factory.dat\n");
        return 2;
    }
    InstallProgramRegions();
    ParamBytes param{};
    ImageBytes image{};
    WriteFactoryValues(param, image);
    if (!writeParamFile(QString::fromLocal8Bit(argv[1]), param, image).ok)
        return 1;
    if (!writeFactoryFile(QString::fromLocal8Bit(argv[2]), image))
        return 1;
    return 0;
}
