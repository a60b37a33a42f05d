#pragma once

#include <QValidator>

// Refuses any character the save's 8-bit names cannot hold, typed or pasted.
class Cp1252Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
