/*
 * Hands the command line, program name included, to launch and returns its result as the exit
 * code.
 */
#include "app/startup/Launcher.h"

int main(int argc, char** argv)
{
    return launch(QStringList(argv, argv + argc));
}
