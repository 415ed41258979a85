// morvat-export: the stellations as files, from the command line, with no
// display needed. It writes meshes, diagrams and SVG nets itself and hands a
// call for a picture to the picture program.
#include <csignal>

#include "export/picture_program.h"
#include "export/run.h"

int main(int argc, char** argv) {
    // A write past a file-size limit (ulimit -f) then fails like any other,
    // and the files already replaced are put back, instead of the process
    // being killed halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    PictureSupport pictures;
    pictures.handOver = RunPictureProgram;
    return RunExport(argc, argv, pictures);
}
