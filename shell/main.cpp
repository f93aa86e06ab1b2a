#include "appinfo.h"

#include <iostream>

int main()
{
    std::cout << kProgramTitle << " " << kProgramVersion << std::endl;
    return 0;
}
