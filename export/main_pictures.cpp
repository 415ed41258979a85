// morvat-export-pictures: the whole command with the viewer's renderer
// offscreen and cairo, which morvat-export runs in its place for a call that
// asks for a picture.
#include <csignal>

#include "export/pictures.h"
#include "export/run.h"

int main(int argc, char** argv) {
    // A write past a file-size limit (ulimit -f) then fails like any other,
    // and the files already replaced are put back, instead of the process
    // being killed halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    static const PictureWriters writers = {CanFramePictures, DrawRequestedPictures, DrawNetPdf};
    PictureSupport pictures;
    pictures.writers = &writers;
    return RunExport(argc, argv, pictures);
}
