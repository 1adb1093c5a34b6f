#pragma once

#include <QtGlobal>

class QWidget;

// The entry point of the dictionary window's module (see dictionary_launch.h
// in the shell, which loads it).
inline constexpr char kOpenDictionary[] = "velor_open_dictionary";
using OpenDictionaryFunction = void (*)(QWidget *firstWindow);

extern "C" Q_DECL_EXPORT void velor_open_dictionary(QWidget *firstWindow);
