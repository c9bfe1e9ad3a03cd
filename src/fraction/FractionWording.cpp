#include "fraction/FractionWording.h"

#include "common/Random.h"
#include "common/Text.h"

const char* locativeSuffix(int denominator) {
    // Only the worded denominators 2 to 9 occur; üç, dört and beş end in a voiceless
    // consonant, altı and dokuz have a back vowel.
    if (denominator >= 3 && denominator <= 5) {
        return "'te ";
    }
    return denominator == 6 || denominator == 9 ? "'da " : "'de ";
}

std::string FractionWording(Random& random, int wholePart, int numerator, int denominator) {
    std::string text;
    if (wholePart != 0) {
        text += decimal(wholePart) + " tam ";
    }
    if (random.RandomBelow(2) == 1) {
        text += decimal(numerator) + " bölü " + decimal(denominator);
    } else {
        text += decimal(denominator) + locativeSuffix(denominator) + decimal(numerator);
    }
    return text;
}
