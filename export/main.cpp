// morvat-export: the stellations as files, from the command line, with no
// display needed.
#include "export/run.h"

int main(int argc, char** argv) {
    return RunExport(argc, argv);
}
