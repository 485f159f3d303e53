#pragma once
// How an operation that cannot go on reports it to the window or dialog procedure it runs under:
// it throws OperationError with the message the user is to see. The procedure shows the message
// and the program goes on; any other exception shows message 0 ("No hay memoria").
#include <stdexcept>

namespace zekodis {

class OperationError : public std::runtime_error {
 public:
  explicit OperationError(int messageId);
  int MessageId() const { return messageId_; }

 private:
  int messageId_;
};

// Called inside a catch block: the message for the exception being handled.
int MessageForCurrentException() noexcept;

}  // namespace zekodis
