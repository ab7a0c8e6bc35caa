#include "dmBizObj.h"

TBizObj::TBizObj(QObject* Owner, TDBContext Ctx) : QObject(Owner), Ctx(Ctx) {}
