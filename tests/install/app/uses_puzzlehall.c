#include <puzzlehall.h>
#include <stddef.h>

/* A host that gives nothing is refused. */
int main(void) {
    const puzzlehall_host host = {0};
    return puzzlehall_main(&host, "/") != NULL || puzzlehall_show_module(&host) != NULL;
}
