/*
 * Looks up a host function by name, and gives null while there is no link block.
 */
#include "hostlink/_AW_LinkSupport.h"

namespace AW {

TAnyFunction GetHostFunction(const char* className, const char* methodName) {
    return gLinkBlock ? gLinkBlock->Services->GetHostFunction(className, methodName) : nullptr;
}

}  // namespace AW
