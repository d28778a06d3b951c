#pragma once

class CVekAvr;

// The object most recently made by CreateVekDLL; the help exports forward to
// it. Cleared when that object is destroyed.
CVekAvr* CurrentTarget();
void SetCurrentTarget(CVekAvr* target);
void ForgetCurrentTarget(const CVekAvr* destroyed);
