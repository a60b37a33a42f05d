// Stands in for the game in the tests of whether it runs: a Windows program that waits to be ended.
// It is a windowed program, not a console one, so Wine starts no console host for it: a console host
// can outlive the ended program and hold the test's output open.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Sleep(120000);
    return 0;
}
