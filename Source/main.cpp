#include "Application/Application.h"

int main() { return app::runGame(); }
