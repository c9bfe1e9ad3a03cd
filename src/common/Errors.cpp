// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"

#include "common/Text.h"

namespace {
// Builds the fixed messages of two exceptions. The rejected text goes through shownText before it
// is quoted, and the finished message is handed to the base class, which keeps it for what().
std::string conversionMessage(const std::string& text) {
    std::string message = "'";
    message += shownText(text);
    message += "' is not a valid integer value";
    return message;
}
} // namespace

ConversionError::ConversionError(const std::string& text)
    : KalemtasError(conversionMessage(text)) {}

EmptyDrawRange::EmptyDrawRange()
    : KalemtasError("Seçilen değerlerle alıştırma üretilemiyor: çekiliş aralığı boş. "
                    "Lütfen daha büyük bir değer seçiniz.") {}
