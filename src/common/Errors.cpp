#include "common/Errors.h"

ConversionError::ConversionError(const std::string& text)
    : KalemtasError("'" + text + "' is not a valid integer value") {}

EmptyDrawRange::EmptyDrawRange()
    : KalemtasError("Seçilen değerlerle alıştırma üretilemiyor: çekiliş aralığı boş. "
                    "Lütfen daha büyük bir değer seçiniz.") {}
