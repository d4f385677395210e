#pragma once
// The failures the program's handlers may raise. Each carries the message
// the error box shows; the application's guard catches them (application.h).
#include <QString>
#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(QString message) : m_message(std::move(message)) {}
    const QString &message() const { return m_message; }
    // The class name as the "Erreur d'application" box names the failure.
    virtual const char *className() const { return "Exception"; }
    const char *what() const noexcept override { return "Morvalen exception"; }

private:
    QString m_message;
};

#define MORVALEN_EXCEPTION(Name)                                   \
    class Name : public Exception                                  \
    {                                                              \
    public:                                                        \
        using Exception::Exception;                                \
        const char *className() const override { return #Name; }   \
    }

MORVALEN_EXCEPTION(EConvertError);  // a text that is no number
MORVALEN_EXCEPTION(EOverflow);      // a value beyond the range of a double
MORVALEN_EXCEPTION(EPrinter);       // no default printer among the installed ones
MORVALEN_EXCEPTION(EDBEditError);   // a date field's text fails its mask
MORVALEN_EXCEPTION(EResNotFound);   // a window's layout cannot be found
MORVALEN_EXCEPTION(EOutOfMemory);   // no memory left for a window

#undef MORVALEN_EXCEPTION
