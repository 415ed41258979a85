// The program as the person finds it, compared with the model of what they
// should find.
#pragma once

#include <string>

#include "platform/win32.h"
#include "tests/hardening/session_model.h"

// Every difference between the program and the model, one per line; empty
// when they agree. Also checks the ranges the view numbers must stay in,
// whatever the model says.
std::string CompareWithProgram(const SessionModel& m);
