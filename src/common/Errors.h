// SPDX-License-Identifier: GPL-3.0-or-later
// The exceptions that stop a preparation. A window's handler boundary shows their message
// and abandons the preparation; the command line prints it and exits with status 1.
#pragma once

#include <stdexcept>
#include <string>

class KalemtasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a decimal integer: "'abc' is not a valid integer value".
class ConversionError : public KalemtasError {
public:
    explicit ConversionError(const std::string& text);
};

// RandomBelow(n) with n < 1: the answers leave no value to draw from.
class EmptyDrawRange : public KalemtasError {
public:
    EmptyDrawRange();
};

// The sheet's own refusal, shown as an information box: the answers cannot make a sheet,
// and the message says which value to change.
class PreparationRefused : public KalemtasError {
public:
    using KalemtasError::KalemtasError;
};

// The teacher stopped a long preparation: nothing is shown and nothing is replaced.
class PreparationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "preparation cancelled"; }
};
