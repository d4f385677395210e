/*
 * Sets the title, then creates the main window before the two windows its commands use.
 */
#include "startup.h"

#include "impression.h"
#include "principal.h"
#include "propos.h"

#include "platform/application/application.h"

void createProgramWindows()
{
    Application->Title = ApplicationTitle;
    Application->CreateForm(Form1);
    Application->CreateForm(QuickReportImage);
    Application->CreateForm(ProposForm);
}
