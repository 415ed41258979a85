// morvat-export-pictures: the whole command with the viewer's renderer
// offscreen and cairo, which morvat-export runs in its place for a call that
// asks for a picture.
#include "export/pictures.h"
#include "export/run.h"

int main(int argc, char** argv) {
    static const PictureWriters writers = {CanFramePictures, WriteRequestedPictures, WriteNetPdf};
    PictureSupport pictures;
    pictures.writers = &writers;
    return RunExport(argc, argv, pictures);
}
