#pragma once

#include "widgets/Dialogs.h"
#include "base/FailureNumber.h"

#include <QCoreApplication>

#include <utility>

// Report and go on: runs one step; when it fails, a critical message titled "Error" shows the text
// the caller makes of the failure's number, and the program goes on.
template <typename Step>
void ReportFailure(Dialogs &dialogs, QWidget *parent, QString (*message)(int number), Step &&step)
{
    if (const auto number = FailureNumber(std::forward<Step>(step)))
        dialogs.MsgBox(parent, message(*number), MsgIcon::Critical, QCoreApplication::translate("ReportFailure", "Error"));
}
