// Linked with every object of every source folder (see tests/CMakeLists.txt): that this
// program links at all is the test. A function or variable defined in two folders stops the
// link with "multiple definition", where a link against the static libraries would quietly
// take whichever definition it met first.

int main()
{
    return 0;
}
