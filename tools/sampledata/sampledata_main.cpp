// Writes the sample data set into the folder given as the one argument.
#include <exception>
#include <iostream>

#include "sampledata/sample_data_set.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sampledata <folder>\n";
    return 2;
  }
  try {
    sampledata::WriteSampleDataSet(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "sampledata: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
