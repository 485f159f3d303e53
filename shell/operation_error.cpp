/*
 * Turns exceptions into message ids: OperationError keeps its own, and any other exception maps to
 * the no-memory text.
 */
#include "shell/operation_error.h"

#include <exception>
#include <string>

#include "shell/messages.h"

namespace zekodis {

OperationError::OperationError(int messageId)
    : std::runtime_error("message " + std::to_string(messageId)), messageId_(messageId) {}

int MessageForCurrentException() noexcept {
  try {
    // Rethrows the exception being handled so the catches below can sort it.
    throw;
  } catch (const OperationError& error) {
    return error.MessageId();
  } catch (...) {
    return kBuiltinNoMemory;
  }
}

}  // namespace zekodis
