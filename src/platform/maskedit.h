#pragma once
// Placeholder until the date field lands.
#include <QLineEdit>
class TMaskEdit : public QLineEdit
{
public:
    explicit TMaskEdit(QWidget *parent = nullptr) : QLineEdit(parent) {}
};
