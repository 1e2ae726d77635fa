/*
 * Passes the command line on and returns its result as the exit code.
 */
#include "app/application.h"

int main(int argc, char **argv)
{
    return kestrava::runKestrava(argc, argv);
}
