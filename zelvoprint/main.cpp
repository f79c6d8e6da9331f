/*
 * Hands the command line to RunZelvoPrint and returns its result as the exit code.
 */
#include "ZelvoPrint.h"

int main(int argc, char** argv)
{
    return RunZelvoPrint(argc, argv);
}
