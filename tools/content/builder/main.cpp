/*
 * Runs the content builder from the command line, in one of two modes that share a list of
 * problems. Databases are written only if reading the sources reported none. Wrong usage has its
 * own exit code, apart from the one for faulty content and thrown errors.
 */
#include "content/builder/ShippedDatabases.h"
#include "content/builder/Sources.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int UsageError = 2;
constexpr auto Usage = R"(Usage: tarvelo-content SOURCE_DIR OUTPUT_DIR   build the shipped databases
       tarvelo-content --check FILE...         check course files (course<N>.tsv) and string files
)";

int run(const QStringList& arguments)
{
    content::Problems problems;
    // A lone "--check" falls through to the usage text, since the next branch wants two arguments
    // and no leading dash.
    if (arguments.size() >= 2 && arguments.first() == "--check") {
        content::checkFiles(arguments.mid(1), problems);
    } else if (arguments.size() == 2 && !arguments.first().startsWith('-')) {
        const content::Sources sources = content::readSources(arguments[0], problems);
        if (problems.empty())
            content::writeShippedDatabases(sources, arguments[1]);
    } else {
        std::cerr << Usage;
        return UsageError;
    }
    problems.print();
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(QStringList(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "tarvelo-content: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
