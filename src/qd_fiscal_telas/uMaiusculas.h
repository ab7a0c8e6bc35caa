// What is typed into an edit with this validator becomes upper case as it is
// typed (the VCL edits' CharCase ecUpperCase).
#pragma once

#include <QValidator>

class TValidadorMaiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Texto, int&) const override {
        Texto = Texto.toUpper();
        return Acceptable;
    }
};
