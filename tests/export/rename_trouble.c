/* Loaded into morvat-export (LD_PRELOAD) by the tests of a call that fails
 * at the move: just before the tool moves a file into the folder that
 * MORVAT_TEST_SWAP_FOLDER names, that folder is replaced by a file, as
 * another program could do between the tool's check and its move. Every
 * other rename goes through as it is. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int RemoveEntry(const char* path, const struct stat* info, int kind, struct FTW* walk) {
    (void)info;
    (void)kind;
    (void)walk;
    return remove(path);
}

int rename(const char* from, const char* to) {
    int (*real)(const char*, const char*) = NULL;
    /* dlsym returns an object pointer; POSIX's way to make it a function's. */
    void* found = dlsym(RTLD_NEXT, "rename");
    memcpy(&real, &found, sizeof real);
    const char* folder = getenv("MORVAT_TEST_SWAP_FOLDER");
    struct stat info;
    if (folder != NULL && strncmp(to, folder, strlen(folder)) == 0 && to[strlen(folder)] == '/' &&
        stat(folder, &info) == 0 && S_ISDIR(info.st_mode)) {
        nftw(folder, RemoveEntry, 8, FTW_DEPTH | FTW_PHYS);
        FILE* file = fopen(folder, "w");
        if (file != NULL) {
            fputs("a file now\n", file);
            fclose(file);
        }
    }
    return real(from, to);
}
