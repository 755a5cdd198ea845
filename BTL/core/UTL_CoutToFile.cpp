#include "BTL/core/UTL_CoutToFile.h"

#include <iostream>

#include "platform/win/Files.h"

namespace UTL {

CCoutToFile::CCoutToFile(const char* fileName, bool redirect)
    : File(platform::NativePathToWrite(AnsiString(fileName))), redirect_(fileName && redirect) {
    if (redirect_) {
        savedBuffer_ = std::cout.rdbuf(File.rdbuf());
    }
}

CCoutToFile::~CCoutToFile() {
    if (redirect_) {
        std::cout.rdbuf(savedBuffer_);
    }
}

}  // namespace UTL
