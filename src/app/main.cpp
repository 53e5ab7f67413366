/*
 * Turns the process arguments into options and hands them to the app, whose result becomes the
 * exit code; arguments that fail to parse exit with 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseCommandLine(arguments);
  if (!parsed.options) {
    std::cerr << "inkworks: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options->help) {
    std::cout << app::usage();
    return 0;
  }
  return app::run(*parsed.options);
}
