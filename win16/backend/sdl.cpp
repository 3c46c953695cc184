#include "backend/backend.h"

namespace win16::backend {

std::unique_ptr<Backend> MakeSdl(bool, int) {
    return nullptr;
}

} // namespace win16::backend
