// Stands in for the game in the tests of whether it runs: a Windows program that waits to be ended.
#include <windows.h>

int main() {
    Sleep(120000);
    return 0;
}
