#include <lumenstage.h>
#include <stddef.h>

/* A host that gives nothing is refused. */
int main(void) {
    return lumenstage_start(NULL, NULL, NULL) != NULL;
}
