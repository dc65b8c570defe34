/*
 * Gives an exercise type its name by using its number as an index.
 */
#include "storage/records/GameType.h"

#include <array>

QString toText(GameType type)
{
    // The order must follow the enum's numbers: 7 gives "GameTypeVariantsReverse", while 9 is past
    // the end and gives "9".
    constexpr std::array Names{
        "GameTypeVariants",     "GameTypeSentece", "GameTypeKeyboard",        "GameTypeSound",         "GameTypeSort",
        "GameTypeFullKeyboard", "GameTypeLearn",   "GameTypeVariantsReverse", "GameTypeVoiceRecognize"};
    const int number = static_cast<int>(type);
    return number >= 0 && number < std::ssize(Names) ? QString(Names[number]) : QString::number(number);
}
