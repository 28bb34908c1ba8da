/*
 * Passes the arguments after the program name to Run with the standard streams.
 */
#include "tools/config-pack/ConfigPack.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return configpack::Run(args, std::cout, std::cerr);
}
