// morvat-export: the stellations as files, from the command line, with no
// display needed. It writes meshes, diagrams and SVG nets itself and hands a
// call for a picture to the picture program.
#include "export/picture_program.h"
#include "export/run.h"

int main(int argc, char** argv) {
    PictureSupport pictures;
    pictures.handOver = RunPictureProgram;
    return RunExport(argc, argv, pictures);
}
