#include "Descritores.h"

#include <dirent.h>
#include <fcntl.h>

#include <cstdlib>

void FecharDescritoresAoExecutar() {
    DIR* pasta = opendir("/proc/self/fd");
    if (!pasta) return;
    const int propria = dirfd(pasta);
    while (const dirent* e = readdir(pasta)) {
        char* fim = nullptr;
        const long fd = std::strtol(e->d_name, &fim, 10);
        if (fim == e->d_name || *fim != '\0' || fd < 3 || fd == propria) continue;
        const int flags = fcntl(int(fd), F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) fcntl(int(fd), F_SETFD, flags | FD_CLOEXEC);
    }
    closedir(pasta);
}
