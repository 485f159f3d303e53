/*
 * Checks that MessageForCurrentException turns an OperationError into its own message id and any
 * other exception into message 0.
 */
#include "shell/operation_error.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace zekodis {
namespace {

// Runs the thrower inside a catch-all so the current exception is live; -1 means nothing was
// thrown.
template <typename Throw>
int MessageFor(Throw raise) {
  try {
    raise();
  } catch (...) {
    return MessageForCurrentException();
  }
  return -1;
}

TEST(OperationErrorTest, AnOperationsErrorCarriesItsOwnMessage) {
  EXPECT_EQ(MessageFor([] { throw OperationError(164); }), 164);
  EXPECT_EQ(MessageFor([] { throw OperationError(161); }), 161);
}

TEST(OperationErrorTest, AnyOtherExceptionIsReportedAsMessageZero) {
  EXPECT_EQ(MessageFor([] { throw std::bad_alloc(); }), 0);
  EXPECT_EQ(MessageFor([] { throw std::length_error("too long"); }), 0);
  EXPECT_EQ(MessageFor([] { throw 42; }), 0);
}

}  // namespace
}  // namespace zekodis
