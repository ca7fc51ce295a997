#pragma once

class QLineEdit;

// A tenths edit takes at most one decimal point, on top of the input rule it already has.
void limitToOneDecimalPoint(QLineEdit *edit);
