// Home of helpers shared by the fixture tools.
namespace tools {
int toolSupportVersion() { return 1; }
}
