// Exports tests of different shapes, converts them, and writes their statements as a source file for the
// build to compile into the tests.
#include <fstream>
#include <iostream>

#include "engine/Datos_Globales.h"
#include "support/TestDevice.h"
#include "tools/hoja.h"
#include "tools/samples.h"

namespace {

// Each id must have an entry under number 1 in the table of tests, or `at` throws and the program
// ends.
constexpr int kSamples[] = {TestIds::TEST_ANIMAL,       TestIds::TEST_PROFESIONES, TestIds::TEST_HUEVO,
                            TestIds::TEST_CARTOON,      TestIds::TEST_FEOMETRO,    TestIds::TEST_TRANSITO,
                            TestIds::TEST_COORDINACION, TestIds::TEST_NUMEROLOGIA};

// Each test gets a block of its own, so that every struct can be called Definition without a
// clash.
void writeClass(std::ostream& out, const BD_DATA& test) {
  out << "  {\n    struct Definition final : TestIntegrado<" << test.MY_INDEX_TEST << "> {\n"
      << "      using TestIntegrado::TestIntegrado;\n      void Llenar() override {\n";
  // Declares each key as a constant that holds its own name: a key abc gives abc = "abc".
  for (const auto& entry : test.dic_frases_extras)
    out << "        const char* " << entry.first << " = \"" << entry.first << "\";\n";
  // Cutting after the last character that is neither # nor a line break turns "x;\n###\n" into
  // "x;".
  const std::string text = TextToScript(BDDataToCSV2(test));
  // All but the closing rule.
  out << text.substr(0, text.find_last_not_of("#\n") + 1)
      << "\n      }\n    };\n    tests.push_back(crearTest<Definition>(1));\n  }\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: definitions FILE\n";
    return 2;
  }
  const TestDevice device;
  // Fills the table that the loop below reads, so it must come first.
  Datos_Globales::initTestBDDATA();
  std::ofstream out(argv[1]);
  out << "#include \"tools/samples.h\"\n\nstd::vector<std::unique_ptr<BD_DATA>> compiledDefinitions() {\n"
      << "  std::vector<std::unique_ptr<BD_DATA>> tests;\n";
  writeClass(out, *crearTest<AwkwardTest>(1));
  for (const int id : kSamples)
    writeClass(out, *Datos_Globales::map_tests_totales.at(Datos_Globales::claveDe(id, 1)));
  // Flushing here brings a failed write to light before the stream's state decides the exit code.
  out << "  return tests;\n}\n" << std::flush;
  Datos_Globales::Reset();
  return out ? 0 : 1;
}
