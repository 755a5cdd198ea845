// What the module says of itself. The company and the product name go into the test reports as the tester's maker and
// type.

#include "platform/win/Module.h"

PLATFORM_VERSION_INFO(
    "CompanyName=Zuzav\n"
    "ProductName=6500-2\n"
    "FileDescription=Imports the records of a portable appliance tester\n"
    "FileVersion=" TESMARO_VERSION
    "\n"
    "ProductVersion=" TESMARO_VERSION
    "\n"
    "InternalName=AddIn_TESMARO\n"
    "OriginalFilename=AddIn_TESMARO.so\n"
    "LegalCopyright=The AddIn_TESMARO authors\n"
    "Dateidatum=26.12.2026\n");

PLATFORM_MODULE_ICON(R"(/* XPM */
static const char* const icon[] = {
"16 16 7 1",
". c None",
"g c #2F855A",
"k c #3A3F47",
"l c #C8E6C9",
"r c #B83232",
"w c #FFFFFF",
"y c #F2B705",
"...yyyyyyyyyy...",
"..yyyyyyyyyyyy..",
"..yykkkkkkkkyy..",
"..yyklllllgkyy..",
"..yyklgllglkyy..",
"..yykllggllkyy..",
"..yykkkkkkkkyy..",
"..yyyyyyyyyyyy..",
"..yyyyykkyyyyy..",
"..yyyykkwkyyyy..",
"..yyyykkkkyyyy..",
"..yyyyykkyyyyy..",
"..yyyyyyyyyyyy..",
"..yyrryyyykkyy..",
"..yyrryyyykkyy..",
"...yyyyyyyyyy..."};
)");
