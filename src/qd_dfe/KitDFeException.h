// The DF-e exception family: configuration, address table, file saving and
// the utilities raise EKitDFeException with the message as given.
#pragma once

#include "KitException.h"

QD_DECLARE_EXCEPTION(EKitDFeException, EKitException)
QD_DECLARE_EXCEPTION(EKitDFeExceptionNoPrivateKey, EKitDFeException)
QD_DECLARE_EXCEPTION(EKitDFeExceptionTimeOut, EKitDFeException)
