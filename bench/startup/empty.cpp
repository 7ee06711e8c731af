// The reference for whole-process times: a C++ program that does nothing.
int main() {
    return 0;
}
